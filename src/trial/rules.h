#pragma once
// The two rules of a trial step. Both read the board as it was before the step from the
// wrapped copy and write their results only into the next board, so every cell changes
// at once.

#include "model/conditions.h"
#include "model/random_source.h"
#include "trial/wrap_board.h"

namespace tavimo {

// 1 when pattern matches the neighbourhood of wrap cell (x, y), x and y 1..8; else 0.
// A pattern cell 2 accepts any value; any other pattern cell demands exactly its value.
Value check(const WrapBoard &wrap, const Pattern &pattern, int x, int y);

// Applies the conditions of pages 1..16 in ascending order to next, skipping do-nothing
// pages. Draws one random bit per match of a random page, reseeding before each draw.
void applyConditions(const WrapBoard &wrap, const ConditionSet &conditions, Board &next,
                     RandomSource &random);

// Applies the life rule to next: 3 neighbours give 1, 0..1 or 4 and more give 0, 2 keeps.
// Neighbours count with their values, whatever 16-bit values they hold.
void applyLife(const WrapBoard &wrap, Board &next);

}  // namespace tavimo
