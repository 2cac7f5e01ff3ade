#pragma once
// A pseudo-terminal whose far end is the serial line the editor opens.

#include <string>

namespace tavimo::device {

class PseudoTerminal {
public:
    PseudoTerminal() = default;
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;
    ~PseudoTerminal();

    // Opens a new pair in raw mode; an empty text on success, else the reason.
    std::string open();
    // The path the editor opens, such as /dev/pts/5.
    const std::string &path() const { return path_; }
    // The device's end, for reading and writing.
    int fd() const { return master_; }
    // Closes both ends.
    void close();

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so the line stays up between the editor's sessions
    std::string path_;
};

}  // namespace tavimo::device
