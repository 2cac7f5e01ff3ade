#pragma once
// The board and the conditions as a C header, for firmware that drives an 8 x 8 lamp board
// of its own: the rows as bytes, the board as one 64-bit number, and the conditions as the
// six-character records that the transfer sends, each with a drawing of its 3 x 3 pattern.

#include <functional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace tavimo {

// Which bit of a row byte stands for the leftmost cell (column 0).
enum class RowBitOrder {
    LeftmostInBit7,  // as the transfer sends rows: 0x80 is column 0
    LeftmostInBit0,  // 0x01 is column 0
};

// The record that the transfer sends for a condition: link/wire_format.h's conditionRecord,
// handed in by the caller, so that the header holds exactly what the device receives.
using ConditionRecordFunction = std::function<std::string(const Pattern &, Action)>;

// The header of project: "tavimo_rows[8]", top row first, in order; "tavimo_board", the same
// rows as one number, the top row in the highest byte for LeftmostInBit7 (the cells read
// from bit 63 down) and in the lowest byte for LeftmostInBit0 (cell (x, y) in bit 8 y + x);
// and in normal mode the conditions that a transfer sends, those of pages 1..9 in use in its
// order, highest page first, as record gives them. Pages above 9 in use are named in a
// comment as left out, since the device takes pages 1..9 only. sourceName names the project's
// file in the first comment (nothing when empty).
std::string writeCHeader(const Project &project, RowBitOrder order,
                         const ConditionRecordFunction &record, std::string_view sourceName);

}  // namespace tavimo
