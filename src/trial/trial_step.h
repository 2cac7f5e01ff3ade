#pragma once
// One trial step of the automaton on the editor's board, and the restore point that
// undoes a run of steps. The window redraws the board after either.

#include "app/editor_state.h"
#include "app/random_source.h"
#include "trial/rules.h"
#include "trial/wrap_board.h"

namespace tavimo {

// Takes the restore point if none is held, then moves state.board one step on by the
// rule of state.mode (normal: the conditions; life: the life rule; else no change).
void trialStep(EditorState &state, RandomSource &random);

// Puts the restore point back into the board; the next step takes a new restore point.
void restore(EditorState &state);

}  // namespace tavimo
