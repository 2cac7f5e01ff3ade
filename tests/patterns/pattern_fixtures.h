#pragma once
// Helpers of the pattern tests: pattern texts as QStrings, and results in words that QCOMPARE
// shows well.

#include <QString>
#include <QStringList>
#include <string>

#include "patterns/pattern_read.h"
#include "support/board_text.h"

namespace tavimo::test {

inline std::string utf8(const QString &text) {
    return text.toStdString();
}

// The rows of a glider at the top-left corner.
inline QStringList gliderRows() {
    return {".#......", "..#.....", "###.....", "........",
            "........", "........", "........", "........"};
}

inline QStringList emptyRows() {
    return QStringList(8, QStringLiteral("........"));
}

// A refusal as "problem@line:column text WxH", or the board's rows when accepted.
inline QString outcome(const PatternReadResult &result) {
    if (result.ok())
        return boardText(result.pattern->board).join(QLatin1Char('/')) +
               (result.pattern->statesLifeRule ? QStringLiteral(" life") : QString());
    const PatternReadError &e = result.error;
    QString text = QStringLiteral("%1@%2:%3").arg(int(e.problem)).arg(e.line).arg(e.column);
    if (!e.text.empty())
        text += QLatin1Char(' ') + QString::fromStdString(e.text);
    if (e.problem == PatternProblem::TooLarge)
        text += QStringLiteral(" %1x%2").arg(e.width).arg(e.height);
    return text;
}

// What outcome() gives for a refusal.
inline QString refusal(PatternProblem problem, int line, int column, const QString &text = {}) {
    QString expected = QStringLiteral("%1@%2:%3").arg(int(problem)).arg(line).arg(column);
    if (!text.isEmpty())
        expected += QLatin1Char(' ') + text;
    return expected;
}

inline QString tooLarge(int line, int column, int width, int height) {
    return refusal(PatternProblem::TooLarge, line, column) +
           QStringLiteral(" %1x%2").arg(width).arg(height);
}

// What outcome() gives for an accepted board.
inline QString accepted(const QStringList &rows, bool life = false) {
    return rows.join(QLatin1Char('/')) + (life ? QStringLiteral(" life") : QString());
}

}  // namespace tavimo::test
