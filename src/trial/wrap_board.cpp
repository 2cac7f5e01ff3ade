#include "trial/wrap_board.h"

namespace tavimo {

namespace {

// The board coordinate that wrap coordinate a (0..9) stands for, 0..7.
int boardIndex(int a) {
    return (a - 1 + kBoardSide) % kBoardSide;
}

}  // namespace

WrapBoard wrapBoard(const Board &board) {
    WrapBoard wrap;
    for (int b = 0; b < kWrapSide; ++b)
        for (int a = 0; a < kWrapSide; ++a)
            wrap(a, b) = board(boardIndex(a), boardIndex(b));
    return wrap;
}

}  // namespace tavimo
