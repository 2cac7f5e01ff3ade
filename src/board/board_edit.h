#pragma once
// Edits of the whole board and of one cell. Every edit ends the current run of trial
// steps, so the next step takes the edited board as its restore point.

#include "app/editor_state.h"
#include "app/random_source.h"

namespace tavimo {

// Flips cell n (0..63): an on cell (1) goes off, any other value goes on.
void toggleCell(EditorState &state, int n);

// Every cell set to value (0 all off, 1 all on).
void setAllCells(EditorState &state, Value value);

// Every off cell (0) goes on, every other value goes off.
void invertBoard(EditorState &state);

// Reseeds once, then draws every cell 0 or 1 with equal chance, in cell-number order.
void randomizeBoard(EditorState &state, RandomSource &random);

}  // namespace tavimo
