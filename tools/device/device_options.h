#pragma once
// The command line of the virtual device.

#include <optional>
#include <string>
#include <vector>

namespace tavimo::device {

// When the closing acknowledgement of a life game transfer goes out.
enum class FinalAck {
    Apart,     // a short pause after the last row's acknowledgement
    Together,  // in one write with the last row's acknowledgement, as batching adapters do
    Never,     // not at all
};

struct Options {
    bool silent = false;   // never answer
    int delayMs = 0;       // wait this long before every answer
    bool paced = false;    // keep the pace of 9600 baud, both ways
    int cut = -1;          // send only this many characters of a reply (-1: all)
    int split = -1;        // send a reply in two parts, the first this long (-1: whole)
    bool garbage = false;  // send garbage instead of a reply
    bool stale = false;    // put an unasked-for reply on the line at start
    FinalAck finalAck = FinalAck::Apart;
    int closeAfter = -1;       // close the line after this many received characters (-1: never)
    int devices = 1;           // serve this many lines at once, each a device of its own
    bool differBoard = false;  // a read-in reply shows the top-left lamp the other way
    std::vector<int> differRecords;  // ... and these records (from 1) with another first cell
    bool help = false;
};

// The pause between the two parts of a split reply: longer than a pass of the editor's read-in.
inline constexpr int kSplitPauseMs = 120;

// The options of the arguments (without the program name); nullopt with error set when they are
// not understood.
std::optional<Options> parseOptions(const std::vector<std::string> &args, std::string &error);

// The read-in reply as a device that misremembers says it: with the top-left lamp flipped
// (differBoard) and the records given (from 1) with their first pattern cell changed. Records
// the reply does not hold are left alone.
std::string alteredReply(const std::string &reply, const Options &options);

// The --help text.
std::string usageText();

}  // namespace tavimo::device
