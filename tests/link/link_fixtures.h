#pragma once
// Editor states for link tests, written compactly.

#include <QString>
#include <QStringList>
#include <algorithm>

#include "app/editor_state.h"
#include "support/board_text.h"

namespace tavimo::test {

// The board with only the top-left cell on.
inline QStringList topLeftBoard() {
    return {"#.......", "........", "........", "........",
            "........", "........", "........", "........"};
}

// A state with the board drawn, the mode, and pages written as "page:ccccccccc:action"
// (cells in reading order: 0 off, 1 on, 2 any), separated by spaces. Other pages do nothing.
inline EditorState stateFrom(const QStringList &board, int mode, const QString &pages) {
    EditorState state;
    state.board = boardFrom(board);
    state.mode = static_cast<Value>(mode);
    for (const QString &page : pages.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = page.split(QLatin1Char(':'));
        const int number = parts[0].toInt();
        for (int k = 0; k < kPatternCells; ++k)
            state.conditions.patterns[number].at(k) = static_cast<Value>(parts[1][k].digitValue());
        state.conditions.actions[number] = static_cast<Value>(parts[2].toInt());
        state.pageCount = std::max<Value>(state.pageCount, static_cast<Value>(number));
    }
    return state;
}

// The pages in use, ascending, written as stateFrom takes them but numbered from 1 in order.
inline QString packedPages(const EditorState &state) {
    QStringList pages;
    for (int page = 1; page <= kLastPage; ++page) {
        if (state.conditions.actions[page] == kActionNothing)
            continue;
        QString cells;
        for (int k = 0; k < kPatternCells; ++k)
            cells += QString::number(state.conditions.patterns[page].at(k));
        pages << QStringLiteral("%1:%2:%3")
                     .arg(pages.size() + 1)
                     .arg(cells)
                     .arg(state.conditions.actions[page]);
    }
    return pages.join(QLatin1Char(' '));
}

}  // namespace tavimo::test
