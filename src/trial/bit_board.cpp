#include "trial/bit_board.h"

namespace tavimo {

std::optional<BitBoard> toBits(const Board &board) {
    BitBoard bits = 0;
    for (int n = 0; n < kBoardCells; ++n) {
        const Value cell = board.at(n);
        if (cell != 0 && cell != 1)
            return std::nullopt;
        bits |= BitBoard{static_cast<std::uint64_t>(cell)} << n;
    }
    return bits;
}

Board fromBits(BitBoard bits) {
    Board board;
    for (int n = 0; n < kBoardCells; ++n)
        board.at(n) = static_cast<Value>((bits >> n) & 1U);
    return board;
}

std::array<BitBoard, 9> neighbourhood(BitBoard board) {
    // Rows: row y of rows[r] is row y + r - 1 of the board, the last row followed by the first.
    const BitBoard rows[] = {lookUp(board), board, lookDown(board)};
    std::array<BitBoard, 9> around{};
    for (int r = 0; r < 3; ++r) {
        around[3 * r] = lookLeft(rows[r]);
        around[3 * r + 1] = rows[r];
        around[3 * r + 2] = lookRight(rows[r]);
    }
    return around;
}

}  // namespace tavimo
