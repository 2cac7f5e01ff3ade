#pragma once
// The words of pattern travel in the user's language: why a pattern was refused, and the names
// of the moves of the board and of a 3 x 3 pattern (menu items and undo steps alike).

#include <QString>

#include "model/transforms.h"
#include "patterns/pattern_read.h"

namespace tavimo {

// Why a pattern was refused, naming the line and column; the size for one too large.
QString patternReadErrorText(const PatternReadError &error);

// The name of a move of the board: "左へずらす", "右へ回す", "左右反転", ...
QString transformName(Transform transform);

// The name of the same move of the pattern of the page shown, as its undo step says it:
// "条件を左へずらす", ...
QString patternTransformName(Transform transform);

}  // namespace tavimo
