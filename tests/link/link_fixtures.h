#pragma once
// Projects for link tests, written compactly.

#include <QString>
#include <QStringList>
#include <algorithm>

#include "model/project.h"
#include "support/board_text.h"

namespace tavimo::test {

// The board with only the top-left cell on.
inline QStringList topLeftBoard() {
    return {"#.......", "........", "........", "........",
            "........", "........", "........", "........"};
}

// A project with the board drawn, the mode (0 normal, 1 life), and pages written as
// "page:ccccccccc:action" (cells in reading order: 0 off, 1 on, 2 any; the action as the
// option's index: 0 ON, 1 OFF, 2 invert, 3 random, 4 do nothing), separated by spaces. Other
// pages do nothing.
inline Project projectFrom(const QStringList &board, int mode, const QString &pages) {
    Project project;
    project.board = boardFrom(board);
    project.mode = static_cast<Mode>(mode);
    for (const QString &page : pages.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = page.split(QLatin1Char(':'));
        const int number = parts[0].toInt();
        for (int k = 0; k < kPatternCells; ++k)
            project.conditions.patterns[number].at(k) =
                static_cast<Value>(parts[1][k].digitValue());
        project.conditions.actions[number] = static_cast<Action>(parts[2].toInt());
        project.pageCount = std::max<Value>(project.pageCount, static_cast<Value>(number));
    }
    return project;
}

// The pages in use, ascending, written as projectFrom takes them but numbered from 1 in order.
inline QString packedPages(const Project &project) {
    QStringList pages;
    for (int page = 1; page <= kLastPage; ++page) {
        if (project.conditions.actions[page] == Action::Nothing)
            continue;
        QString cells;
        for (int k = 0; k < kPatternCells; ++k)
            cells += QString::number(project.conditions.patterns[page].at(k));
        pages << QStringLiteral("%1:%2:%3")
                     .arg(pages.size() + 1)
                     .arg(cells)
                     .arg(static_cast<int>(project.conditions.actions[page]));
    }
    return pages.join(QLatin1Char(' '));
}

}  // namespace tavimo::test
