#include "trial/rules.h"

namespace tavimo {

Value check(const WrapBoard &wrap, const Pattern &pattern, int x, int y) {
    Value result = 1;
    for (int r = 0; r < kPatternSide; ++r)
        for (int c = 0; c < kPatternSide; ++c) {
            const Value p = pattern(c, r);
            if (p != kPatternAny && wrap(x + c - 1, y + r - 1) != p)
                result = 0;
        }
    return result;
}

BitBoard matchingCells(const WrapBoard &wrap, const Pattern &pattern) {
    BitBoard cells = 0;
    for (int y = 1; y <= kBoardSide; ++y)
        for (int x = 1; x <= kBoardSide; ++x)
            if (check(wrap, pattern, x, y) == 1)
                cells |= BitBoard{1} << (kBoardSide * (y - 1) + x - 1);
    return cells;
}

Value afterAction(Action action, Value cell) {
    switch (action) {
        case Action::On:
            return 1;
        case Action::Off:
            return 0;
        case Action::Invert:
            return cell == 0 ? 1 : 0;
        case Action::Random:
        case Action::Nothing:
            break;
    }
    return cell;
}

void applyConditions(const WrapBoard &wrap, const ConditionSet &conditions, Board &next,
                     RandomSource &random, StepDraws *draws) {
    for (int page = 1; page <= kLastPage; ++page) {
        const Action action = conditions.actions[page];
        if (action == Action::Nothing)
            continue;
        for (int y = 1; y <= kBoardSide; ++y)
            for (int x = 1; x <= kBoardSide; ++x) {
                if (check(wrap, conditions.patterns[page], x, y) != 1)
                    continue;
                Value &cell = next(x - 1, y - 1);
                if (action != Action::Random) {
                    cell = afterAction(action, cell);
                    continue;
                }
                random.reseed();
                cell = static_cast<Value>(choose(random, 2));
                if (draws)
                    draws->record(page, kBoardSide * (y - 1) + x - 1, cell == 1);
            }
    }
}

int neighbourSum(const WrapBoard &wrap, int x, int y) {
    int sum = 0;  // int holds any sum of eight 16-bit values
    for (int b = y - 1; b <= y + 1; ++b)
        for (int a = x - 1; a <= x + 1; ++a)
            if (a != x || b != y)
                sum += wrap(a, b);
    return sum;
}

Value afterLife(int n, Value cell) {
    if (n == 3)
        return 1;
    return n == 2 ? cell : 0;
}

void applyLife(const WrapBoard &wrap, Board &next) {
    for (int y = 1; y <= kBoardSide; ++y)
        for (int x = 1; x <= kBoardSide; ++x)
            next(x - 1, y - 1) = afterLife(neighbourSum(wrap, x, y), next(x - 1, y - 1));
}

Board stepCellByCell(const Board &board, Mode mode, const ConditionSet &conditions,
                     RandomSource &random, StepDraws *draws) {
    const WrapBoard wrap = wrapBoard(board);
    Board next = board;
    if (draws)
        *draws = {};
    switch (mode) {
        case Mode::Normal:
            applyConditions(wrap, conditions, next, random, draws);
            break;
        case Mode::Life:
            applyLife(wrap, next);
            break;
    }
    return next;
}

}  // namespace tavimo
