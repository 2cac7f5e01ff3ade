#include "device_options.h"

#include <algorithm>
#include <charconv>

namespace tavimo::device {

namespace {

bool readCount(const std::string &text, int &value) {
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}

bool readFinalAck(const std::string &text, FinalAck &value) {
    if (text == "apart")
        value = FinalAck::Apart;
    else if (text == "together")
        value = FinalAck::Together;
    else if (text == "never")
        value = FinalAck::Never;
    else
        return false;
    return true;
}

// "board,record:3" into the options; false when a part is neither.
bool readDiffer(const std::string &text, Options &options) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, end - start);
        int record = 0;
        if (part == "board")
            options.differBoard = true;
        else if (part.rfind("record:", 0) == 0 && readCount(part.substr(7), record) && record >= 1)
            options.differRecords.push_back(record);
        else
            return false;
        start = end + 1;
    }
    return true;
}

int hexValueOf(char c) {
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= '0' && c <= '9' ? c - '0' : -1;
}

char hexDigitOf(int value) {
    return "0123456789abcdef"[value & 15];
}

}  // namespace

std::string alteredReply(const std::string &reply, const Options &options) {
    std::string text = reply;
    constexpr std::size_t kColumn0 = 4;  // the low digit of column 0's byte: the top-left lamp
    if (options.differBoard && text.size() > kColumn0 && hexValueOf(text[kColumn0]) >= 0)
        text[kColumn0] = hexDigitOf(hexValueOf(text[kColumn0]) ^ 1);
    for (const int record : options.differRecords) {
        // The first character holds pattern cells 0 and 1 (4 * k0 + k1); cell 1 takes the
        // next of off, on and any.
        const std::size_t at = 19 + 6 * static_cast<std::size_t>(record - 1);
        const int value = at < text.size() ? hexValueOf(text[at]) : -1;
        if (text.size() >= 19 && text.substr(1, 2) != "ff" && value >= 0)
            text[at] = hexDigitOf(value / 4 * 4 + (value % 4 + 1) % 3);
    }
    return text;
}

std::optional<Options> parseOptions(const std::vector<std::string> &args, std::string &error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        int *count = nullptr;
        if (arg == "--silent")
            options.silent = true;
        else if (arg == "--paced")
            options.paced = true;
        else if (arg == "--garbage")
            options.garbage = true;
        else if (arg == "--stale")
            options.stale = true;
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--delay")
            count = &options.delayMs;
        else if (arg == "--cut")
            count = &options.cut;
        else if (arg == "--split")
            count = &options.split;
        else if (arg == "--close-after")
            count = &options.closeAfter;
        else if (arg == "--devices")
            count = &options.devices;
        else if (arg == "--differ") {
            if (++i >= args.size() || !readDiffer(args[i], options)) {
                error = arg + " needs board, record:J or both, separated by a comma";
                return std::nullopt;
            }
            continue;
        } else if (arg == "--final-ack") {
            if (++i >= args.size() || !readFinalAck(args[i], options.finalAck)) {
                error = arg + " needs apart, together or never";
                return std::nullopt;
            }
            continue;
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
        if (count == nullptr)
            continue;
        if (++i >= args.size() || !readCount(args[i], *count)) {
            error = arg + " needs a whole number of 0 or more";
            return std::nullopt;
        }
    }
    if (options.devices < 1) {
        error = "--devices needs a number of 1 or more";
        return std::nullopt;
    }
    return options;
}

std::string usageText() {
    return "Usage: tavimo-device [options]\n"
           "Plays the device on a new pseudo-terminal and prints its path on the first line.\n"
           "Point the editor at it with TAVIMO_COM<n>=<path>. Before the first transfer it\n"
           "holds an empty normal content: no conditions, every lamp off.\n"
           "\n"
           "  --silent           never answer\n"
           "  --delay MS         wait MS milliseconds before every answer\n"
           "  --paced            keep the pace of 9600 baud both ways (about 1.04 ms a\n"
           "                     character): a character counts as received, and as sent,\n"
           "                     once it would have crossed the line\n"
           "  --cut N            send only the first N characters of a read-in reply\n"
           "  --split N          send the first N characters of a read-in reply, the rest\n"
           "                     120 ms later\n"
           "  --garbage          send garbage instead of a read-in reply\n"
           "  --stale            put a reply nobody asked for on the line at start (life game,\n"
           "                     every lamp on), as a reply that came too late leaves it\n"
           "  --final-ack WHEN   the closing acknowledgement of a life game transfer: apart\n"
           "                     (50 ms after the last row's, the default), together (in one\n"
           "                     write with it) or never\n"
           "  --close-after N    close the line and quit after N received characters\n"
           "  --devices N        serve N lines at once, each a device of its own, and print\n"
           "                     their paths one a line (the options apply to each)\n"
           "  --differ WHAT      answer a read-in with other than what it holds: board (the\n"
           "                     top-left lamp flipped), record:J (the J-th record sent with\n"
           "                     another first pattern cell), or both, as board,record:2\n"
           "  -h, --help         show this text\n"
           "Ends on SIGINT or SIGTERM. A line quiet for a second makes it forget a transfer\n"
           "left half-received.\n";
}

}  // namespace tavimo::device
