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

// One cell of a 3 x 3 neighbourhood: the board cell (x, y) it shows, its value, and whether it
// comes from the opposite edge of the board (the board closed into a torus).
struct NeighbourCell {
    int x = 0;
    int y = 0;
    Value value = 0;
    bool wrapped = false;
    friend bool operator==(const NeighbourCell &, const NeighbourCell &) = default;
};

// The neighbourhood of board cell (x, y) as a pattern sees it: element k = 3r + c is the cell at
// offset (c - 1, r - 1); element 4 is the cell itself.
std::array<NeighbourCell, 9> neighbourCells(const Board &board, int x, int y);

}  // namespace tavimo
