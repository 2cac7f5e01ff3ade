#pragma once
// States as text, one field a line, so that a failed comparison shows where two states differ.

#include <QString>
#include <QStringList>

#include "model/editable_state.h"

namespace tavimo::test {

inline QString numbersOf(const auto &values) {
    QStringList list;
    for (const auto v : values)
        list << QString::number(static_cast<int>(v));
    return list.join(QLatin1Char(','));
}

inline QString describe(const Board &board) {
    QStringList rows;
    for (const auto &row : board.cells)
        rows << numbersOf(row);
    return rows.join(QLatin1Char('|'));
}

// Mode, page count, board and every page slot.
inline QString describe(const Project &project) {
    QString text = QStringLiteral("mode %1, pages %2\nboard %3\n")
                       .arg(static_cast<int>(project.mode))
                       .arg(project.pageCount)
                       .arg(describe(project.board));
    for (int slot = 0; slot < kPageSlots; ++slot) {
        QList<Value> cells;
        for (int k = 0; k < kPatternCells; ++k)
            cells << project.conditions.patterns[slot].at(k);
        text += QStringLiteral("slot %1: %2 action %3\n")
                    .arg(slot)
                    .arg(numbersOf(cells))
                    .arg(static_cast<int>(project.conditions.actions[slot]));
    }
    return text;
}

// The project, the restore point with its flag, the step count, and the page shown.
inline QString describe(const EditableState &state) {
    return describe(state.project) +
           QStringLiteral("restore point %1 held %2 step %3\npage shown %4\n")
               .arg(describe(state.trialRun.restorePoint))
               .arg(state.trialRun.restorePointHeld)
               .arg(state.trialRun.stepCount)
               .arg(state.pageShown);
}

}  // namespace tavimo::test
