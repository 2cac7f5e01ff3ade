#pragma once
// The trial step on 64 cells at once. The rules are compiled once; a step then works on whole
// words: each pattern cell is the board shifted on the torus, a page matches where the masks
// of its nine cells all hold (the shifted board for ON, its complement for OFF, every cell for
// any), and the actions of the pages in use apply in page order: ON sets, OFF clears, invert
// flips, and random draws a bit for each matching cell in row-major order, reseeding before
// every draw. Life counts each cell with its eight neighbours in bit slices. Its results are
// those of the rule applied cell by cell (trial/rules.h), for boards whose cells are all 0 or 1.

#include <array>
#include <cstdint>

#include "model/project.h"
#include "model/random_source.h"
#include "trial/bit_board.h"
#include "trial/step_draws.h"

namespace tavimo {

// The life rule on 64 cells at once: 3 neighbours switch a cell on, 2 keep it, others clear it.
constexpr BitBoard lifeStep(BitBoard board);
// The board next after one page with action matched cells: ON sets them, OFF clears them,
// invert flips them, random gives them the bits drawn for them (ones); "do nothing" leaves them.
constexpr BitBoard afterPage(Action action, BitBoard next, BitBoard cells, BitBoard ones);

class StepEngine {
public:
    // The rules of mode; in normal mode, the pages 1..16 whose action is not "do nothing".
    StepEngine(Mode mode, const ConditionSet &conditions);

    // The board one step on. When draws is given, it receives the bits that random pages drew
    // (nothing drawn: all 0).
    BitBoard step(BitBoard board, RandomSource &random, StepDraws *draws = nullptr) const {
        if (draws)
            *draws = {};
        return mode_ == Mode::Life ? lifeStep(board) : stepByConditions(board, random, draws);
    }
    // Whether a step draws at random: normal mode with a page in use whose action is random.
    bool drawsAtRandom() const;

    // A page in use and the cells of a board that its pattern matches.
    struct PageMatch {
        int slot = 0;
        Action action = Action::Nothing;
        BitBoard cells = 0;
    };
    using PageMatches = std::array<PageMatch, kLastPage>;
    // The pages in use that can match a board of 0 and 1, in the order a step applies them,
    // each with the cells of board it matches, exactly as a step matches them; returns how
    // many pages it wrote into matches.
    int matchPages(BitBoard board, PageMatches &matches) const;

private:
    // A page in use: bit k of on and off for pattern cell k that demands an on or an off cell.
    struct Page {
        std::uint16_t on = 0;
        std::uint16_t off = 0;
        Action action = Action::Nothing;
        std::int16_t slot = 0;
    };

    BitBoard stepByConditions(BitBoard board, RandomSource &random, StepDraws *draws) const;

    Mode mode_;
    std::array<Page, kLastPage> pages_{};
    int pageCount_ = 0;
};

constexpr BitBoard afterPage(Action action, BitBoard next, BitBoard cells, BitBoard ones) {
    switch (action) {
        case Action::On:
            return next | cells;
        case Action::Off:
            return next & ~cells;
        case Action::Invert:
            return next ^ cells;
        case Action::Random:
            return (next & ~cells) | (ones & cells);
        case Action::Nothing:
            break;
    }
    return next;
}

constexpr BitBoard lifeStep(BitBoard board) {
    // Each cell with its left and right neighbours: the count 0..3 as the slices s1 + 2 s2.
    const BitBoard left = lookLeft(board);
    const BitBoard right = lookRight(board);
    const BitBoard leftCentre = left ^ board;
    const BitBoard s1 = leftCentre ^ right;
    const BitBoard s2 = (left & board) | (right & leftCentre);
    // Those of the rows above, level and below summed: the count t of the nine cells around
    // and with each cell is a1 + 2 (a2 + b1) + 4 b2, where a1 + 2 a2 sums the three s1 and
    // b1 + 2 b2 the three s2.
    const BitBoard s1Up = lookUp(s1);
    const BitBoard s1Down = lookDown(s1);
    const BitBoard s2Up = lookUp(s2);
    const BitBoard s2Down = lookDown(s2);
    const BitBoard s1Outer = s1Up ^ s1Down;
    const BitBoard a1 = s1Outer ^ s1;
    const BitBoard a2 = (s1Up & s1Down) | (s1 & s1Outer);
    const BitBoard s2Outer = s2Up ^ s2Down;
    const BitBoard b1 = s2Outer ^ s2;
    const BitBoard b2 = (s2Up & s2Down) | (s2 & s2Outer);
    // t = a1 + 2 twos + 4 (fours + b2), where twos and fours never hold together.
    const BitBoard twos = a2 ^ b1;
    const BitBoard fours = a2 & b1;
    // t = 3 (three neighbours, or two and the cell on) switches the cell on; t = 4 (three
    // neighbours and the cell on, or four and the cell off) keeps it; every other t clears it.
    const BitBoard three = a1 & twos & ~b2;
    const BitBoard four = (fours ^ b2) & ~(a1 | twos);
    return three | (four & board);
}

}  // namespace tavimo
