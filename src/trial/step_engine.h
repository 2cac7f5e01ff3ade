#pragma once
// The trial step on 64 cells at once. The rules are compiled once; a step then works on whole
// words: each pattern cell is the board shifted on the torus, a page matches where the masks
// of its nine cells all hold (the shifted board for ON, its complement for OFF, every cell for
// any), and the actions of the pages in use apply in page order: ON sets, OFF clears, invert
// flips, and random draws a bit for each matching cell in row-major order, reseeding before
// every draw. Life counts the eight neighbours in bit slices. Its results are those of the rule
// applied cell by cell (trial/rules.h), for boards whose cells are all 0 or 1.

#include <array>
#include <cstdint>

#include "model/project.h"
#include "model/random_source.h"
#include "trial/bit_board.h"

namespace tavimo {

class StepEngine {
public:
    // The rules of mode; in normal mode, the pages 1..16 whose action is not "do nothing".
    StepEngine(Mode mode, const ConditionSet &conditions);

    // The board one step on.
    BitBoard step(BitBoard board, RandomSource &random) const;
    // Whether a step draws at random: normal mode with a page in use whose action is random.
    bool drawsAtRandom() const;

private:
    // A page in use: bit k of on and off for pattern cell k that demands an on or an off cell.
    struct Page {
        std::uint16_t on = 0;
        std::uint16_t off = 0;
        Action action = Action::Nothing;
    };

    BitBoard stepByConditions(BitBoard board, RandomSource &random) const;
    static BitBoard stepByLife(BitBoard board);

    Mode mode_;
    std::array<Page, kLastPage> pages_{};
    int pageCount_ = 0;
};

}  // namespace tavimo
