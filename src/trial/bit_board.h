#pragma once
// Boards of off and on cells as 64-bit words: bit n stands for cell n = 8 * y + x, so each byte
// is one row with its leftmost cell in the lowest bit. And the board seen shifted on the torus.

#include <array>
#include <cstdint>
#include <optional>

#include "model/board.h"

namespace tavimo {

using BitBoard = std::uint64_t;

// The board as bits; nothing when a cell holds a value other than 0 and 1.
std::optional<BitBoard> toBits(const Board &board);
// The board of the bits: 1 where a bit is set, 0 elsewhere.
Board fromBits(BitBoard bits);

// The board as each cell of a 3 x 3 pattern sees it, on the torus: bit n of element k = 3r + c
// is cell ((x + c - 1) mod 8, (y + r - 1) mod 8) of board, so edges continue on the opposite
// edge; element 4 is the board itself.
std::array<BitBoard, 9> neighbourhood(BitBoard board);

}  // namespace tavimo
