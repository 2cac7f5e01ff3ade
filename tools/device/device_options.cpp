#include "device_options.h"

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

}  // namespace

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
        else if (arg == "--final-ack") {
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
           "  -h, --help         show this text\n"
           "Ends on SIGINT or SIGTERM. A line quiet for a second makes it forget a transfer\n"
           "left half-received.\n";
}

}  // namespace tavimo::device
