#include "board/board_edit.h"

namespace tavimo {

void toggleCell(Board &board, int n) {
    Value &cell = board.at(n);
    cell = cell == 1 ? 0 : 1;
}

void invertBoard(Board &board) {
    for (int n = 0; n < kBoardCells; ++n) {
        Value &cell = board.at(n);
        cell = cell == 0 ? 1 : 0;
    }
}

void randomizeBoard(Board &board, RandomSource &random) {
    random.reseed();
    for (int n = 0; n < kBoardCells; ++n)
        board.at(n) = static_cast<Value>(choose(random, 2));
}

}  // namespace tavimo
