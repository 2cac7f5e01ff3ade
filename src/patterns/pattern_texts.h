#pragma once
// The words of pattern travel in the user's language: why a pattern was refused, the names of
// the moves of the board and of a 3 x 3 pattern (menu items and undo steps alike), and what
// became of an import or an export, worded alike in the window and on the command line.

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

// An import that failed: "「glider.rle」を読み込めませんでした：problem" (fileName without its
// folder).
QString importFailureText(const QString &fileName, const QString &problem);
// The problem of a pattern file larger than limit bytes.
QString patternFileTooLargeText(qint64 limit);
// An export that failed: "「glider.gif」に書き出せませんでした：problem".
QString exportFailureText(const QString &fileName, const QString &problem);
// The problem of a GIF that giflib could not make, with its reason.
QString gifFailureText(const QString &reason);
// The reason a GIF was not made: it would pass limit bytes.
QString gifTooLargeText(qint64 limit);
// An export that succeeded: "「glider.gif」に書き出しました".
QString exportedText(const QString &fileName);

}  // namespace tavimo
