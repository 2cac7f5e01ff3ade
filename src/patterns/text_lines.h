#pragma once
// Reading a text line by line for the pattern readers: lines end at LF, CR LF or CR, and
// columns count characters (UTF-8 code points), not bytes, so that a place shown to the user
// matches what an editor shows.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "patterns/pattern_read.h"

namespace tavimo::patterns_detail {

// One line of a text, without its line break.
struct TextLine {
    std::string_view text;
    int number = 1;  // counted from 1
};

// Hands out the lines of a text one by one.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    // The next line into line; false when the text is used up.
    bool next(TextLine &line);
    // The number of the line that next() would give.
    int nextNumber() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 1;
    bool done_ = false;
};

// The column, counted from 1 in characters, of byte offset in line.
int columnAt(std::string_view line, std::size_t offset);
// The character (one UTF-8 sequence, or one byte where the sequence is broken) at offset.
std::string characterAt(std::string_view line, std::size_t offset);

// Spaces and tabs: allowed between items and at the end of a line.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// The line without the spaces and tabs at its end.
std::string_view trimEnd(std::string_view line);
// The offset of the first character that is not a space or tab; line.size() when none.
std::size_t skipBlanks(std::string_view line, std::size_t offset);
// Whether line holds nothing but spaces and tabs.
bool isBlankLine(std::string_view line);

// The largest count or coordinate a reader takes; beyond it a number is refused.
inline constexpr std::int64_t kLargestNumber = 1'000'000'000;

// An error of problem at byte offset of line, with text.
PatternReadError errorAt(PatternProblem problem, const TextLine &line, std::size_t offset,
                         std::string text = {});
// The result for a refusal.
PatternReadResult refused(PatternReadError error);
// The refusal of a pattern of width x height, found to be too large at byte offset of line.
PatternReadResult tooLarge(std::int64_t width, std::int64_t height, const TextLine &line,
                           std::size_t offset);

// text made safe to stand on one line of a written pattern or comment: line breaks and other
// control characters become spaces, and "*/" becomes "* /", so that it cannot end a C comment.
std::string singleLine(std::string_view text);

}  // namespace tavimo::patterns_detail
