#include "board/board_edit.h"

namespace tavimo {

void toggleCell(EditorState &state, int n) {
    state.snapshotTaken = 0;
    Value &cell = state.board.at(n);
    cell = cell == 1 ? 0 : 1;
}

void setAllCells(EditorState &state, Value value) {
    state.snapshotTaken = 0;
    state.board.fill(value);
}

void invertBoard(EditorState &state) {
    state.snapshotTaken = 0;
    for (int n = 0; n < kBoardCells; ++n) {
        Value &cell = state.board.at(n);
        cell = cell == 0 ? 1 : 0;
    }
}

void randomizeBoard(EditorState &state, RandomSource &random) {
    state.snapshotTaken = 0;
    random.reseed();
    for (int n = 0; n < kBoardCells; ++n)
        state.board.at(n) = static_cast<Value>(choose(random, 2));
}

}  // namespace tavimo
