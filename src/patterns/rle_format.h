#pragma once
// Run Length Encoded patterns (.rle), the common trading format of the field:
//
//   #C comment lines first (any line starting with #)
//   x = 3, y = 3, rule = B3/S23
//   bo$2bo$3o!
//
// A run count may stand before b (off), o (on) and $ (end of row); ! ends the pattern, and
// whatever follows it is no part of it.

#include <string>
#include <string_view>

#include "model/project.h"
#include "patterns/pattern_read.h"

namespace tavimo {

// The pattern of an RLE text, placed at the top-left corner (#P, #R and #CXRLE places are
// ignored). Comment lines, counts, runs of $, long lines and CR LF are read; a missing ! ends
// the pattern at the end of the text. The rule of the header (or of a #r line) must be Life,
// in any of its usual forms, and then statesLifeRule is set; any other rule is refused. So are
// the states of rules with more than two ("A".."X"), and a pattern larger than 8 x 8, whether
// by its header's size or by its cells.
PatternReadResult readRle(std::string_view text);

// Whether rule names Life on the plane or on this board's 8 x 8 torus: B3/S23, B3S23, S23/B3
// or the older 23/3 (survival first), in any case, each also with the suffix :T8,8.
bool isLifeRule(std::string_view rule);

// The board as an RLE text: a #C line naming this program and sourceName (the project's file
// name without its folder; none when empty), the header "x = 8, y = 8" with ", rule =
// B3/S23:T8,8" in life mode (so that other programs wrap the board the same way), and the
// cells, every non-zero cell on, in lines of at most 70 characters.
std::string writeRle(const Board &board, Mode mode, std::string_view sourceName);

// The name this program signs its pattern files with.
inline constexpr std::string_view kProgramName = "Tavimo editer";

}  // namespace tavimo
