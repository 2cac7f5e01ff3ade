#include <string>

#include "patterns/rle_format.h"
#include "patterns/text_lines.h"

namespace tavimo {

namespace {

constexpr std::size_t kLineLimit = 70;  // characters a line, as the format asks

// Characters (UTF-8 code points) of text.
std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    return count;
}

// Lines of at most kLineLimit characters, an item never split.
class LineFiller {
public:
    explicit LineFiller(std::string &out) : out_(out) {}

    void put(const std::string &item) {
        if (length_ > 0 && length_ + item.size() > kLineLimit) {
            out_ += '\n';
            length_ = 0;
        }
        out_ += item;
        length_ += item.size();
    }
    void finish() { out_ += '\n'; }

private:
    std::string &out_;
    std::size_t length_ = 0;
};

// A run: "o", "3o", "2$".
std::string run(int count, char tag) {
    return count == 1 ? std::string(1, tag) : std::to_string(count) + tag;
}

// The #C lines naming this program and the source: one when it fits, else the name goes on
// lines of its own, cut between characters.
void putComment(std::string &out, std::string_view sourceName) {
    std::string first = "#C " + std::string(kProgramName);
    if (sourceName.empty()) {
        out += first + '\n';
        return;
    }
    first += ':';
    if (characters(first) + 1 + characters(sourceName) <= kLineLimit) {
        out += first + ' ' + std::string(sourceName) + '\n';
        return;
    }
    out += first + '\n';
    const std::size_t room = kLineLimit - 3;  // after "#C "
    while (!sourceName.empty()) {
        std::size_t end = 0;
        for (std::size_t taken = 0; end < sourceName.size(); ++end) {
            const bool starts = (static_cast<unsigned char>(sourceName[end]) & 0xC0U) != 0x80U;
            if (starts && taken++ == room)
                break;
        }
        out += "#C " + std::string(sourceName.substr(0, end)) + '\n';
        sourceName.remove_prefix(end);
    }
}

}  // namespace

std::string writeRle(const Board &board, Mode mode, std::string_view sourceName) {
    std::string out;
    putComment(out, patterns_detail::singleLine(sourceName));
    out += "x = 8, y = 8";
    if (mode == Mode::Life)
        out += ", rule = B3/S23:T8,8";
    out += '\n';

    LineFiller lines(out);
    int rowsToEnd = 0;  // row ends owed before the next on cell
    for (int y = 0; y < kBoardSide; ++y) {
        if (y > 0)
            ++rowsToEnd;
        int offRun = 0;  // off cells not yet written: written only when an on cell follows
        for (int x = 0; x < kBoardSide;) {
            int length = 1;
            const bool on = board(x, y) != 0;
            while (x + length < kBoardSide && (board(x + length, y) != 0) == on)
                ++length;
            x += length;
            if (!on) {
                offRun = length;
                continue;
            }
            if (rowsToEnd > 0)
                lines.put(run(rowsToEnd, '$'));
            rowsToEnd = 0;
            if (offRun > 0)
                lines.put(run(offRun, 'b'));
            offRun = 0;
            lines.put(run(length, 'o'));
        }
    }
    lines.put("!");
    lines.finish();
    return out;
}

}  // namespace tavimo
