#include "model/board.h"

namespace tavimo {

void Board::fill(Value v) {
    for (auto &row : cells)
        row.fill(v);
}

}  // namespace tavimo
