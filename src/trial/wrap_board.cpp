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

std::array<NeighbourCell, 9> neighbourCells(const Board &board, int x, int y) {
    std::array<NeighbourCell, 9> cells{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The wrap coordinates of the cell, and the board cell they stand for.
            const int a = x + c;
            const int b = y + r;
            NeighbourCell &cell = cells[3 * r + c];
            cell.x = boardIndex(a);
            cell.y = boardIndex(b);
            cell.value = board(cell.x, cell.y);
            cell.wrapped = a == 0 || a == kWrapSide - 1 || b == 0 || b == kWrapSide - 1;
        }
    return cells;
}

}  // namespace tavimo
