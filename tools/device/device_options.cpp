#include "device_options.h"

#include <charconv>

namespace tavimo::device {

namespace {

bool readCount(const std::string &text, int &value) {
    const char *end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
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
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--delay")
            count = &options.delayMs;
        else if (arg == "--cut")
            count = &options.cut;
        else if (arg == "--close-after")
            count = &options.closeAfter;
        else {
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
           "  --paced            send at the pace of 9600 baud (about 1.04 ms a character)\n"
           "  --cut N            send only the first N characters of a read-in reply\n"
           "  --garbage          send garbage instead of a read-in reply\n"
           "  --close-after N    close the line and quit after N received characters\n"
           "  -h, --help         show this text\n"
           "Ends on SIGINT or SIGTERM.\n";
}

}  // namespace tavimo::device
