#include "trial/lamp_changes.h"

namespace tavimo {

BitBoard litLamps(const Board &board) {
    BitBoard lit = 0;
    for (int n = 0; n < kBoardCells; ++n)
        if (board.at(n) != 0)
            lit |= BitBoard{1} << n;
    return lit;
}

LampChanges lampChanges(const Board &before, const Board &after) {
    const BitBoard litBefore = litLamps(before);
    const BitBoard litAfter = litLamps(after);
    return {litAfter & ~litBefore, litBefore & ~litAfter};
}

}  // namespace tavimo
