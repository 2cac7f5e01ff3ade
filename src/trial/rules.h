#pragma once
// The two rules of a trial step, cell by cell, exactly as they read, for cells of any value.
// Both read the board as it was before the step from the wrapped copy and write their results
// only into the next board, so every cell changes at once. The step engine (trial/step_engine.h)
// does the same on 64 cells at once for boards of 0 and 1; this is what it is checked against.

#include "model/project.h"
#include "model/random_source.h"
#include "trial/bit_board.h"
#include "trial/step_draws.h"
#include "trial/wrap_board.h"

namespace tavimo {

// 1 when pattern matches the neighbourhood of wrap cell (x, y), x and y 1..8; else 0.
// A pattern cell 2 accepts any value; any other pattern cell demands exactly its value.
Value check(const WrapBoard &wrap, const Pattern &pattern, int x, int y);
// The board cells whose neighbourhood pattern matches: bit n for cell n.
BitBoard matchingCells(const WrapBoard &wrap, const Pattern &pattern);

// The cell after a matching page whose action is ON, OFF or invert; random and "do nothing"
// leave it as it is (a random page's value is the bit it draws).
Value afterAction(Action action, Value cell);
// Applies the conditions of pages 1..16 in ascending order to next, skipping do-nothing
// pages. Draws one random bit per match of a random page, reseeding before each draw, and keeps
// the bits in draws when given.
void applyConditions(const WrapBoard &wrap, const ConditionSet &conditions, Board &next,
                     RandomSource &random, StepDraws *draws = nullptr);

// Sum of the values of the eight cells around wrap cell (x, y), x and y 1..8.
int neighbourSum(const WrapBoard &wrap, int x, int y);
// The cell after the life rule with the neighbour sum n: 3 gives 1, 2 keeps it, others give 0.
Value afterLife(int n, Value cell);
// Applies the life rule to next. Neighbours count with their values, whatever 16-bit values
// they hold.
void applyLife(const WrapBoard &wrap, Board &next);

// The board one step on by the rule of mode, cell by cell; draws as for applyConditions.
Board stepCellByCell(const Board &board, Mode mode, const ConditionSet &conditions,
                     RandomSource &random, StepDraws *draws = nullptr);

}  // namespace tavimo
