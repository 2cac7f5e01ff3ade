#pragma once
// The 8 x 8 board of lamps. A cell holds a 16-bit value: 0 is off, and every other value shows
// as on (a project file may bring values other than 0 and 1).

#include <array>
#include <cstdint>

namespace tavimo {

using Value = std::int16_t;

inline constexpr int kBoardSide = 8;    // the board is 8 x 8 cells
inline constexpr int kBoardCells = 64;  // cell number n = 8 * y + x

// An 8 x 8 board addressed as (x, y): x the column 0..7 from the left, y the row 0..7 from the top.
struct Board {
    std::array<std::array<Value, kBoardSide>, kBoardSide> cells{};  // cells[y][x]

    Value &operator()(int x, int y) { return cells[y][x]; }
    Value operator()(int x, int y) const { return cells[y][x]; }
    // Cell by number n = 8 * y + x.
    Value &at(int n) { return cells[n / kBoardSide][n % kBoardSide]; }
    Value at(int n) const { return cells[n / kBoardSide][n % kBoardSide]; }
    // Every cell set to v.
    void fill(Value v);
    friend bool operator==(const Board &, const Board &) = default;
};

}  // namespace tavimo
