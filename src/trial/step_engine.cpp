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

// The cells whose neighbourhood holds on where on has a bit and off where off has one.
BitBoard matching(std::uint16_t on, std::uint16_t off,
                  const std::array<BitBoard, kPatternCells> &around) {
    return allOf(on, around, 0) & allOf(off, around, kEveryCell);
}

}  // namespace

StepEngine::StepEngine(Mode mode, const ConditionSet &conditions) : mode_(mode) {
    for (int slot = 1; slot <= kLastPage; ++slot) {
        const Action action = conditions.actions[slot];
        if (action == Action::Nothing)
            continue;
        Page page;
        page.action = action;
        page.slot = static_cast<std::int16_t>(slot);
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

bool StepEngine::drawsAtRandom() const {
    if (mode_ == Mode::Life)
        return false;
    for (int i = 0; i < pageCount_; ++i)
        if (pages_[i].action == Action::Random)
            return true;
    return false;
}

int StepEngine::matchPages(BitBoard board, PageMatches &matches) const {
    const std::array<BitBoard, kPatternCells> around = neighbourhood(board);
    for (int i = 0; i < pageCount_; ++i) {
        const Page &page = pages_[i];
        matches[i] = {page.slot, page.action, matching(page.on, page.off, around)};
    }
    return pageCount_;
}

BitBoard StepEngine::stepByConditions(BitBoard board, RandomSource &random,
                                      StepDraws *draws) const {
    const std::array<BitBoard, kPatternCells> around = neighbourhood(board);
    BitBoard next = board;
    for (int i = 0; i < pageCount_; ++i) {
        const Page &page = pages_[i];
        const BitBoard match = matching(page.on, page.off, around);
        BitBoard ones = 0;
        if (page.action == Action::Random) {
            for (BitBoard cells = match; cells != 0; cells &= cells - 1) {
                random.reseed();
                if (choose(random, 2) == 1)
                    ones |= cells & -cells;  // the lowest cell left
            }
            if (draws) {
                draws->drawnFor[page.slot] = match;
                draws->drawnOne[page.slot] = ones;
            }
        }
        next = afterPage(page.action, next, match, ones);
    }
    return next;
}

}  // namespace tavimo
