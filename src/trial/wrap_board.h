#pragma once
// The work copy of the board that a trial step matches against: the board closed into a
// torus by a one-cell border that repeats the opposite edge.

#include <array>

#include "model/board.h"

namespace tavimo {

inline constexpr int kWrapSide = kBoardSide + 2;  // 10 x 10: the board plus its border

// A 10 x 10 table addressed as (a, b), a the column and b the row, 0..9 each. Board cell
// (x, y) sits at (x + 1, y + 1); row and column 0 and 9 repeat the opposite edge.
struct WrapBoard {
    std::array<std::array<Value, kWrapSide>, kWrapSide> cells{};  // cells[b][a]

    Value &operator()(int a, int b) { return cells[b][a]; }
    Value operator()(int a, int b) const { return cells[b][a]; }
};

// The wrapped copy of board: (a, b) holds board((a - 1) mod 8, (b - 1) mod 8).
WrapBoard wrapBoard(const Board &board);

}  // namespace tavimo
