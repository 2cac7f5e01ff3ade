#include "patterns/plain_text.h"

#include <algorithm>

#include "patterns/text_lines.h"

namespace tavimo {

namespace {

using namespace patterns_detail;

// The characters a drawing uses, and whether comment lines may head it.
struct Alphabet {
    std::string_view off;
    std::string_view on;
    bool commentLines = false;
};

constexpr Alphabet kPlainText{".", "O*", true};
constexpr Alphabet kCellRows{".0", "1#O*", false};

PatternReadResult readRows(std::string_view text, const Alphabet &alphabet) {
    Board board;
    LineReader lines(text);
    TextLine line;
    bool anything = false;       // a comment or a row has been seen
    std::int64_t rows = 0;       // rows up to the last one with cells
    std::int64_t width = 0;      // the longest row
    std::int64_t emptyRows = 0;  // empty lines since the last row with cells
    std::optional<PatternReadError> firstOutside;
    while (lines.next(line)) {
        const std::string_view row = trimEnd(line.text);
        if (rows == 0 && alphabet.commentLines && row.starts_with('!')) {
            anything = true;
            continue;
        }
        if (row.empty()) {
            emptyRows += rows > 0 ? 1 : 0;  // empty lines before the drawing are not rows
            continue;
        }
        anything = true;
        const std::int64_t y = rows + emptyRows;
        rows = y + 1;
        emptyRows = 0;
        width = std::max(width, static_cast<std::int64_t>(row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            const bool on = alphabet.on.find(row[i]) != std::string_view::npos;
            if (!on && alphabet.off.find(row[i]) == std::string_view::npos)
                return refused(errorAt(PatternProblem::BadCharacter, line, i, characterAt(row, i)));
            const auto x = static_cast<std::int64_t>(i);  // every cell character is one byte
            if ((x >= kBoardSide || y >= kBoardSide) && !firstOutside)
                firstOutside = errorAt(PatternProblem::TooLarge, line, i);
            if (on && x < kBoardSide && y < kBoardSide)
                board(static_cast<int>(x), static_cast<int>(y)) = 1;
        }
    }
    if (!anything)
        return refused(PatternReadError{});
    if (firstOutside) {
        firstOutside->width = width;
        firstOutside->height = rows;
        return refused(*firstOutside);
    }
    PatternReadResult result;
    result.pattern = PatternContent{board, false};
    return result;
}

}  // namespace

PatternReadResult readPlainText(std::string_view text) {
    return readRows(text, kPlainText);
}

PatternReadResult readCellRows(std::string_view text) {
    return readRows(text, kCellRows);
}

std::string writePlainText(const Board &board, std::string_view name) {
    std::string out = "!Name:";
    if (!name.empty())
        out += ' ' + singleLine(name);
    out += "\n!\n";
    for (int y = 0; y < kBoardSide; ++y) {
        for (int x = 0; x < kBoardSide; ++x)
            out += board(x, y) != 0 ? 'O' : '.';
        out += '\n';
    }
    return out;
}

}  // namespace tavimo
