#pragma once
// The invariants every pattern reader keeps, for its fuzz target:
// - a refused text brings no board, names a known problem, and its line and column lie within
//   the text; a pattern refused as too large is larger than 8 x 8; the same text is refused the
//   same way again;
// - an accepted pattern is a board of 0 and 1 cells (it fits 8 x 8 by its type), and writing it
//   as RLE and as plain text reads back as the same board.

#include <cstddef>
#include <string_view>

#include "fuzz_check.h"
#include "patterns/pattern_read.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"

namespace tavimo::fuzz {

// The characters of each line as the readers count them: lines end at CR LF, CR or LF.
inline bool placeIsInText(std::string_view text, int line, int column) {
    int number = 1;
    int characters = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == '\n' || text[i] == '\r';
        if (end) {
            if (number == line)
                return column >= 1 && column <= characters + 1;
            if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            ++number;
            characters = 0;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            ++characters;
        }
    }
    return false;
}

inline bool isProblem(PatternProblem problem) {
    switch (problem) {
        case PatternProblem::Empty:
        case PatternProblem::MissingHeader:
        case PatternProblem::BadHeader:
        case PatternProblem::UnsupportedRule:
        case PatternProblem::UnsupportedFormat:
        case PatternProblem::BadCharacter:
        case PatternProblem::MultiState:
        case PatternProblem::CountWithoutCell:
        case PatternProblem::BadNumber:
        case PatternProblem::BadCoordinates:
        case PatternProblem::TooLarge:
            return true;
    }
    return false;
}

// Checks result, which reader gave for text.
template <typename Reader>
void checkPatternResult(const PatternReadResult &result, std::string_view text, Reader reader) {
    if (!result.ok()) {
        const PatternReadError &error = result.error;
        require(isProblem(error.problem), "a refusal names a known problem");
        require(placeIsInText(text, error.line, error.column),
                "the refusal's line and column lie within the text");
        if (error.problem == PatternProblem::TooLarge)
            require(error.width > kBoardSide || error.height > kBoardSide,
                    "a pattern refused as too large is larger than 8 x 8");
        const PatternReadResult again = reader(text);
        require(!again.ok() && again.error == error, "the same text is refused the same way");
        return;
    }
    const Board &board = result.pattern->board;
    for (int n = 0; n < kBoardCells; ++n)
        require(board.at(n) == 0 || board.at(n) == 1, "an accepted pattern holds 0 and 1 only");
    const Mode mode = result.pattern->statesLifeRule ? Mode::Life : Mode::Normal;
    const PatternReadResult rle = readRle(writeRle(board, mode, "fuzz"));
    require(rle.ok() && rle.pattern == result.pattern, "the pattern written as RLE reads back");
    const PatternReadResult cells = readPlainText(writePlainText(board, "fuzz"));
    require(cells.ok() && cells.pattern->board == board,
            "the pattern written as plain text reads back");
}

}  // namespace tavimo::fuzz
