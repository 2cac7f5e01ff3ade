#include "trial/step_engine.h"

#include <bit>

namespace tavimo {

namespace {

constexpr BitBoard kEveryCell = ~BitBoard{0};

// Where all the masks of the set bits of cells hold: each mask, or its complement with invert.
BitBoard allOf(std::uint16_t cells, const std::array<BitBoard, kPatternCells> &around,
               BitBoard invert) {
    BitBoard match = kEveryCell;
    for (; cells != 0; cells &= static_cast<std::uint16_t>(cells - 1))
        match &= around[std::countr_zero(cells)] ^ invert;
    return match;
}

}  // namespace

StepEngine::StepEngine(Mode mode, const ConditionSet &conditions) : mode_(mode) {
    for (int slot = 1; slot <= kLastPage; ++slot) {
        const Action action = conditions.actions[slot];
        if (action == Action::Nothing)
            continue;
        Page page;
        page.action = action;
        bool canMatch = true;
        for (int k = 0; k < kPatternCells; ++k) {
            const Value cell = conditions.patterns[slot].at(k);
            if (cell == kPatternOn)
                page.on |= static_cast<std::uint16_t>(1U << k);
            else if (cell == kPatternOff)
                page.off |= static_cast<std::uint16_t>(1U << k);
            else if (cell != kPatternAny)
                canMatch = false;  // a value no cell of 0 and 1 can equal
        }
        if (canMatch)
            pages_[pageCount_++] = page;
    }
}

BitBoard StepEngine::step(BitBoard board, RandomSource &random) const {
    return mode_ == Mode::Life ? stepByLife(board) : stepByConditions(board, random);
}

bool StepEngine::drawsAtRandom() const {
    if (mode_ == Mode::Life)
        return false;
    for (int i = 0; i < pageCount_; ++i)
        if (pages_[i].action == Action::Random)
            return true;
    return false;
}

BitBoard StepEngine::stepByConditions(BitBoard board, RandomSource &random) const {
    const std::array<BitBoard, kPatternCells> around = neighbourhood(board);
    BitBoard next = board;
    for (int i = 0; i < pageCount_; ++i) {
        const Page &page = pages_[i];
        const BitBoard match = allOf(page.on, around, 0) & allOf(page.off, around, kEveryCell);
        switch (page.action) {
            case Action::On:
                next |= match;
                break;
            case Action::Off:
                next &= ~match;
                break;
            case Action::Invert:
                next ^= match;
                break;
            case Action::Random:
                for (BitBoard cells = match; cells != 0; cells &= cells - 1) {
                    const BitBoard cell = BitBoard{1} << std::countr_zero(cells);
                    random.reseed();
                    next = choose(random, 2) == 1 ? next | cell : next & ~cell;
                }
                break;
            case Action::Nothing:
                break;
        }
    }
    return next;
}

BitBoard StepEngine::stepByLife(BitBoard board) {
    const std::array<BitBoard, kPatternCells> around = neighbourhood(board);
    // The eight neighbours summed bit-slice by bit-slice with carry-save adders: each count
    // 0..8 as the bits ones, twos, fours and eights.
    const auto add3 = [](BitBoard a, BitBoard b, BitBoard c, BitBoard &sum, BitBoard &carry) {
        sum = a ^ b ^ c;
        carry = (a & b) | (c & (a ^ b));
    };
    BitBoard s1, c1, s2, c2;
    add3(around[0], around[1], around[2], s1, c1);
    add3(around[3], around[5], around[6], s2, c2);
    const BitBoard s3 = around[7] ^ around[8];
    const BitBoard c3 = around[7] & around[8];
    BitBoard ones, c4;
    add3(s1, s2, s3, ones, c4);
    BitBoard t, fours1;
    add3(c1, c2, c3, t, fours1);
    const BitBoard twos = t ^ c4;
    const BitBoard fours2 = t & c4;
    const BitBoard fourOrMore = fours1 | fours2;
    // Two or three neighbours: twos set, nothing of four or more. Three gives birth; two keeps
    // the cell as it is.
    return twos & ~fourOrMore & (ones | board);
}

}  // namespace tavimo
