#pragma once
// Boards of off and on cells as 64-bit words: bit n stands for cell n = 8 * y + x, so each byte
// is one row with its leftmost cell in the lowest bit. And the board seen shifted on the torus.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "model/board.h"

namespace tavimo {

using BitBoard = std::uint64_t;

inline constexpr BitBoard kLeftColumn = 0x0101010101010101;  // x = 0 of every row
inline constexpr BitBoard kRightColumn = kLeftColumn << 7;   // x = 7 of every row
inline constexpr int kRowBits = 8;

// Every cell takes the value of its right neighbour, the last column that of the first.
constexpr BitBoard lookRight(BitBoard board) {
    return ((board >> 1) & ~kRightColumn) | ((board << 7) & kRightColumn);
}
// Every cell takes the value of its left neighbour, the first column that of the last.
constexpr BitBoard lookLeft(BitBoard board) {
    return ((board << 1) & ~kLeftColumn) | ((board >> 7) & kLeftColumn);
}
// Every cell takes the value of the cell above it, the top row that of the bottom row.
constexpr BitBoard lookUp(BitBoard board) {
    return std::rotl(board, kRowBits);
}
// Every cell takes the value of the cell below it, the bottom row that of the top row.
constexpr BitBoard lookDown(BitBoard board) {
    return std::rotr(board, kRowBits);
}

// The board as bits; nothing when a cell holds a value other than 0 and 1.
std::optional<BitBoard> toBits(const Board &board);
// The board of the bits: 1 where a bit is set, 0 elsewhere.
Board fromBits(BitBoard bits);

// The board as each cell of a 3 x 3 pattern sees it, on the torus: bit n of element k = 3r + c
// is cell ((x + c - 1) mod 8, (y + r - 1) mod 8) of board, so edges continue on the opposite
// edge; element 4 is the board itself.
std::array<BitBoard, 9> neighbourhood(BitBoard board);

}  // namespace tavimo
