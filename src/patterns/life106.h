#pragma once
// Life 1.06 patterns (.lif, .life): the line "#Life 1.06", then one on cell a line as its
// coordinates "x y", x to the right and y downwards, from any origin.

#include <string_view>

#include "patterns/pattern_read.h"

namespace tavimo {

inline constexpr std::string_view kLife106Header = "#Life 1.06";

// The pattern of a Life 1.06 text, its leftmost and topmost cells at the top-left corner of
// the board. Blank lines and further lines starting with # are passed over; another "#Life"
// version is refused, as is a pattern whose cells span more than 8 x 8.
PatternReadResult readLife106(std::string_view text);

}  // namespace tavimo
