#pragma once
// The edits of the board: one cell, and the four whole-board commands.

#include "model/board.h"
#include "model/random_source.h"

namespace tavimo {

// Flips cell n (0..63): an on cell (1) goes off, any other value goes on.
void toggleCell(Board &board, int n);

// Every off cell (0) goes on, every other value goes off.
void invertBoard(Board &board);

// Reseeds once, then draws every cell 0 or 1 with equal chance, in cell-number order.
void randomizeBoard(Board &board, RandomSource &random);

}  // namespace tavimo
