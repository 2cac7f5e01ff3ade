#pragma once
// The command line of the virtual device.

#include <optional>
#include <string>
#include <vector>

namespace tavimo::device {

struct Options {
    bool silent = false;   // never answer
    int delayMs = 0;       // wait this long before every answer
    bool paced = false;    // send at the pace of 9600 baud
    int cut = -1;          // send only this many characters of a reply (-1: all)
    bool garbage = false;  // send garbage instead of a reply
    int closeAfter = -1;   // close the line after this many received characters (-1: never)
    bool help = false;
};

// The options of the arguments (without the program name); nullopt with error set when they are
// not understood.
std::optional<Options> parseOptions(const std::vector<std::string> &args, std::string &error);

// The --help text.
std::string usageText();

}  // namespace tavimo::device
