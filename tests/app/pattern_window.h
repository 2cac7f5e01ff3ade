#pragma once
// Helpers of the pattern tests of the real window: boards and patterns as text, the board set
// up in one step, the message line, and keys pressed as a user presses them.

#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "support/board_text.h"
#include "window_fixture.h"

namespace tavimo::test {

// The glider in the top-left corner.
inline const QStringList kGliderRows{".#......", "..#.....", "###.....", "........",
                                     "........", "........", "........", "........"};

// Rows with only the given rows filled in: {row, text}.
inline QStringList rows(std::initializer_list<std::pair<int, const char *>> filled) {
    QStringList result(8, QStringLiteral("........"));
    for (const auto &[row, text] : filled)
        result[row] = QLatin1String(text);
    return result;
}

// A pattern from nine characters: '.' off, '#' on, '*' any.
inline Pattern patternFrom(const QString &cells) {
    Pattern pattern;
    for (int k = 0; k < kPatternCells; ++k)
        pattern.at(k) = cells[k] == '#' ? kPatternOn : cells[k] == '*' ? kPatternAny : kPatternOff;
    return pattern;
}

// Puts board on the window's board as one edit.
inline void setBoard(WindowFixture &f, const QStringList &board) {
    f.document().editBoard(QStringLiteral("set up"),
                           [&board](Board &shown) { shown = boardFrom(board); });
}

// What the message line says.
inline QString message(const WindowFixture &f) {
    return f.control<QPlainTextEdit>("Text1")->toPlainText();
}

// Presses key as a user does: to the window that has the focus, through its shortcuts.
inline void press(const QKeySequence &key) {
    QTest::keyClick(static_cast<QWidget *>(nullptr), key[0].key(), key[0].keyboardModifiers());
}

}  // namespace tavimo::test
