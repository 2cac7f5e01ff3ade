/*
 * Creates a pseudo-terminal pair, opens its slave end by the name the system gives it, and puts
 * that end in raw mode at 9600 baud. open() returns an empty string on success or the reason it
 * failed. close(), which the destructor also runs, closes whichever ends are open.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tavimo::device {

PseudoTerminal::~PseudoTerminal() {
    close();
}

std::string PseudoTerminal::open() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        return std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
    const char *name = ptsname(master_);
    if (name == nullptr)
        return std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
    path_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    termios raw{};
    if (slave_ < 0 || tcgetattr(slave_, &raw) != 0)
        return std::string("cannot set up ") + path_ + ": " + std::strerror(errno);
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    if (tcsetattr(slave_, TCSANOW, &raw) != 0)
        return std::string("cannot set up ") + path_ + ": " + std::strerror(errno);
    return {};
}

void PseudoTerminal::close() {
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    // Setting both to -1 makes a second close(), such as the destructor's after an explicit one,
    // do nothing.
    slave_ = master_ = -1;
}

}  // namespace tavimo::device
