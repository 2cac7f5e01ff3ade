#pragma once
// What a pattern reader gives back: the board the pattern fills, or the reason it was refused
// with the line and column where the reading stopped. Never a part of a pattern: a refusal
// brings no board at all. The words for a refusal are in patterns/pattern_texts.h.

#include <cstdint>
#include <optional>
#include <string>

#include "model/board.h"

namespace tavimo {

// Why a pattern text was refused.
enum class PatternProblem {
    Empty,              // the text holds no pattern at all
    MissingHeader,      // the line the format starts with is missing; text: that line's form
    BadHeader,          // the RLE header is not "x = width, y = height[, rule = rule]"
    UnsupportedRule,    // a rule other than Life; text: the rule as written
    UnsupportedFormat,  // a "#Life" version other than 1.06; text: the line as written
    BadCharacter,       // a character with no meaning at its place; text: the character
    MultiState,         // a cell state of a rule with more than two states; text: as written
    CountWithoutCell,   // an RLE run count not followed directly by b, o or $
    BadNumber,          // a count of 0, or a number beyond a billion; text: the number
    BadCoordinates,     // a Life 1.06 line that is not "x y"
    TooLarge,           // wider or higher than the board: width and height
};

struct PatternReadError {
    PatternProblem problem = PatternProblem::Empty;
    int line = 1;            // counted from 1
    int column = 1;          // in characters, counted from 1
    std::int64_t width = 0;  // TooLarge: the pattern's size
    std::int64_t height = 0;
    std::string text;  // what the problem names, as written (UTF-8)

    friend bool operator==(const PatternReadError &, const PatternReadError &) = default;
};

// A pattern that was read: placed at the top-left corner of an otherwise empty board.
struct PatternContent {
    Board board{};                // cells 0 and 1
    bool statesLifeRule = false;  // the text states the Life rule (B3/S23)

    friend bool operator==(const PatternContent &, const PatternContent &) = default;
};

// Either the pattern or the reason it was refused.
struct PatternReadResult {
    std::optional<PatternContent> pattern;  // present only when the whole text was good
    PatternReadError error;                 // meaningful only when pattern is absent

    bool ok() const { return pattern.has_value(); }
};

}  // namespace tavimo
