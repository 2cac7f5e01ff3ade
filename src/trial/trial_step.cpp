#include "trial/trial_step.h"

namespace tavimo {

void trialStep(EditorState &state, RandomSource &random) {
    if (state.snapshotTaken == 0) {
        state.snapshot = state.board;
        state.snapshotTaken = 1;
    }
    const WrapBoard wrap = wrapBoard(state.board);
    Board next = state.board;
    if (state.mode == kModeNormal)
        applyConditions(wrap, state.conditions, next, random);
    else if (state.mode == kModeLife)
        applyLife(wrap, next);
    state.board = next;
}

void restore(EditorState &state) {
    state.board = state.snapshot;
    state.snapshotTaken = 0;
}

}  // namespace tavimo
