#include "trial/rules.h"

namespace tavimo {

namespace {

// The cell after one matching page with action: ON, OFF, invert or random; "do nothing"
// (never applied, since such pages are skipped) leaves it as it is.
Value applyAction(Action action, Value cell, RandomSource &random) {
    switch (action) {
        case Action::On:
            return 1;
        case Action::Off:
            return 0;
        case Action::Invert:
            return cell == 0 ? 1 : 0;
        case Action::Random:
            random.reseed();
            return static_cast<Value>(choose(random, 2));
        case Action::Nothing:
            break;
    }
    return cell;
}

// Sum of the eight values around wrap cell (x, y); int holds any sum of eight 16-bit values.
int neighbourSum(const WrapBoard &wrap, int x, int y) {
    int sum = 0;
    for (int b = y - 1; b <= y + 1; ++b)
        for (int a = x - 1; a <= x + 1; ++a)
            if (a != x || b != y)
                sum += wrap(a, b);
    return sum;
}

}  // namespace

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

void applyConditions(const WrapBoard &wrap, const ConditionSet &conditions, Board &next,
                     RandomSource &random) {
    for (int page = 1; page <= kLastPage; ++page) {
        const Action action = conditions.actions[page];
        if (action == Action::Nothing)
            continue;
        for (int y = 1; y <= kBoardSide; ++y)
            for (int x = 1; x <= kBoardSide; ++x)
                if (check(wrap, conditions.patterns[page], x, y) == 1)
                    next(x - 1, y - 1) = applyAction(action, next(x - 1, y - 1), random);
    }
}

Board stepCellByCell(const Board &board, Mode mode, const ConditionSet &conditions,
                     RandomSource &random) {
    const WrapBoard wrap = wrapBoard(board);
    Board next = board;
    switch (mode) {
        case Mode::Normal:
            applyConditions(wrap, conditions, next, random);
            break;
        case Mode::Life:
            applyLife(wrap, next);
            break;
    }
    return next;
}

void applyLife(const WrapBoard &wrap, Board &next) {
    for (int y = 1; y <= kBoardSide; ++y)
        for (int x = 1; x <= kBoardSide; ++x) {
            const int n = neighbourSum(wrap, x, y);
            if (n == 3)
                next(x - 1, y - 1) = 1;
            else if (n <= 1 || n >= 4)
                next(x - 1, y - 1) = 0;
        }
}

}  // namespace tavimo
