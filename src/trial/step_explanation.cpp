#include "trial/step_explanation.h"

#include <bit>

#include "trial/bit_board.h"
#include "trial/rules.h"
#include "trial/step_engine.h"

namespace tavimo {

namespace {

using PageMatches = StepEngine::PageMatches;

// The lowest cell of a set of cells.
int lowestCell(BitBoard cells) {
    return std::countr_zero(cells);
}

bool holds(BitBoard cells, int n) {
    return ((cells >> n) & 1U) != 0;
}

// The pages in use, in the order a step applies them, with the cells each matches on a board
// of any values, by the cell-by-cell rule's own matching.
int matchPagesCellByCell(const Board &board, const ConditionSet &conditions, PageMatches &matches) {
    const WrapBoard wrap = wrapBoard(board);
    int count = 0;
    for (int slot = 1; slot <= kLastPage; ++slot) {
        const Action action = conditions.actions[slot];
        if (action != Action::Nothing)
            matches[count++] = {slot, action, matchingCells(wrap, conditions.patterns[slot])};
    }
    return count;
}

// Adds page to the list of cell with the value after it.
void addPage(CellExplanation &cell, int page, Action action, std::optional<Value> after) {
    cell.applied[cell.appliedCount++] = {page, action, after};
}

// A board of 0 and 1: the engine's matching, and each page applied as the engine applies it,
// to all cells at once; a cell's value after a page is its bit of the board after it.
void explainOnBits(BitBoard bits, const PageMatches &matches, int count, const StepDraws *draws,
                   StepExplanation &explanation) {
    BitBoard next = bits;
    BitBoard open = 0;  // cells whose value a draw not known decides
    for (int i = 0; i < count; ++i) {
        const StepEngine::PageMatch &match = matches[i];
        BitBoard drawn = 0;
        BitBoard ones = 0;
        if (match.action == Action::Random && draws) {
            drawn = draws->drawnFor[match.slot] & match.cells;
            ones = draws->drawnOne[match.slot] & drawn;
        }
        next = afterPage(match.action, next, match.cells, ones);
        if (match.action == Action::Random)
            open = (open & ~match.cells) | (match.cells & ~drawn);
        else if (match.action != Action::Invert)
            open &= ~match.cells;
        for (BitBoard cells = match.cells; cells != 0; cells &= cells - 1) {
            const int n = lowestCell(cells);
            addPage(explanation.cells[n], match.slot, match.action,
                    holds(open, n) ? std::nullopt : std::optional<Value>(holds(next, n)));
        }
    }
    for (int n = 0; n < kBoardCells; ++n)
        if (!holds(open, n))
            explanation.cells[n].next = static_cast<Value>(holds(next, n));
}

// A board of any values: the cell-by-cell rule's matching and actions.
void explainOnValues(const Board &board, const PageMatches &matches, int count,
                     const StepDraws *draws, StepExplanation &explanation) {
    for (int n = 0; n < kBoardCells; ++n)
        explanation.cells[n].next = board.at(n);
    for (int i = 0; i < count; ++i) {
        const StepEngine::PageMatch &match = matches[i];
        for (BitBoard cells = match.cells; cells != 0; cells &= cells - 1) {
            const int n = lowestCell(cells);
            std::optional<Value> &value = explanation.cells[n].next;
            if (match.action == Action::Random) {
                if (draws && holds(draws->drawnFor[match.slot], n))
                    value = static_cast<Value>(holds(draws->drawnOne[match.slot], n));
                else
                    value.reset();
            } else if (value || match.action != Action::Invert) {  // ON and OFF need no value
                value = afterAction(match.action, value.value_or(0));
            }
            addPage(explanation.cells[n], match.slot, match.action, value);
        }
    }
}

void explainLife(const Board &board, StepExplanation &explanation) {
    const std::optional<BitBoard> bits = toBits(board);
    const BitBoard nextBits = bits ? lifeStep(*bits) : 0;
    const WrapBoard wrap = wrapBoard(board);
    for (int n = 0; n < kBoardCells; ++n) {
        const int x = n % kBoardSide;
        const int y = n / kBoardSide;
        CellExplanation &cell = explanation.cells[n];
        cell.neighbours = neighbourSum(wrap, x + 1, y + 1);
        cell.next =
            bits ? static_cast<Value>(holds(nextBits, n)) : afterLife(cell.neighbours, cell.before);
        cell.outcome = lifeOutcome(cell.before, *cell.next);
    }
}

}  // namespace

StepExplanation explainStep(const Board &board, Mode mode, const ConditionSet &conditions,
                            const StepDraws *draws) {
    StepExplanation explanation;
    explanation.mode = mode;
    for (int n = 0; n < kBoardCells; ++n)
        explanation.cells[n].before = board.at(n);
    if (mode == Mode::Life) {
        explainLife(board, explanation);
        return explanation;
    }
    PageMatches matches{};
    if (const std::optional<BitBoard> bits = toBits(board)) {
        const int count = StepEngine(mode, conditions).matchPages(*bits, matches);
        explainOnBits(*bits, matches, count, draws, explanation);
    } else {
        const int count = matchPagesCellByCell(board, conditions, matches);
        explainOnValues(board, matches, count, draws, explanation);
    }
    return explanation;
}

LifeOutcome lifeOutcome(Value before, Value next) {
    if (before == 0)
        return next == 0 ? LifeOutcome::StaysOff : LifeOutcome::Born;
    return next == 0 ? LifeOutcome::Dies : LifeOutcome::Survives;
}

}  // namespace tavimo
