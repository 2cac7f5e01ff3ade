#pragma once
// Project files and states shared by the project tests.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/editor_state.h"
#include "support/board_text.h"

namespace tavimo::test {

// The file of a new project, byte for byte.
inline const QByteArray kNewProjectFile =
    "0,1,1\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0\r\n"
    "0\r\n"
    "2,2,2,2,2,2,2,2,2\r\n"
    "4\r\n";

// Two pages in normal mode: a glider on the board, page 1 a cross of ON cells with action
// ON, page 2 all any with action "do nothing".
inline const QByteArray kExampleFile =
    "0,1,2\r\n"
    "0,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0\r\n"
    "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0\r\n"
    "0\r\n"
    "2,1,2,1,0,1,2,1,2\r\n"
    "1\r\n"
    "2,2,2,2,2,2,2,2,2\r\n"
    "4\r\n";

inline Pattern patternOf(std::initializer_list<Value> cells) {
    Pattern pattern;
    int k = 0;
    for (const Value v : cells)
        pattern.at(k++) = v;
    return pattern;
}

// Sets the pattern and action of one page slot.
inline void setPage(EditorState &state, int slot, const Pattern &pattern, Value action) {
    state.conditions.patterns[slot] = pattern;
    state.conditions.actions[slot] = action;
}

// Slot 0 as reading any file leaves it: nine OFF cells and action OFF.
inline void setReadSlotZero(EditorState &state) {
    setPage(state, 0, patternOf({0, 0, 0, 0, 0, 0, 0, 0, 0}), kActionOff);
}

// The project of kExampleFile, shown on page 1.
inline EditorState exampleProject() {
    EditorState state;
    state.board = boardFrom({".#......", "..#.....", "###.....", "........", "........", "........",
                             "........", "........"});
    state.pageCount = 2;
    setPage(state, 1, patternOf({2, 1, 2, 1, 0, 1, 2, 1, 2}), kActionOn);
    setPage(state, 2, patternOf({2, 2, 2, 2, 2, 2, 2, 2, 2}), kActionNothing);
    return state;
}

// Life game mode, a board with values beyond on and off, nine pages of mixed patterns
// with every action, shown on page 3 with a restore point taken.
inline EditorState richProject() {
    EditorState state;
    state.mode = kModeLife;
    state.board = boardFrom({"#.......", ".##....#", "..#.#...", "........", "####....", ".......#",
                             "#.#.#.#.", "........"});
    state.board(3, 3) = 5;
    state.board(7, 7) = -32768;
    state.board(6, 7) = 32767;
    state.pageCount = 9;
    for (int page = 1; page <= 9; ++page) {
        Pattern pattern;
        for (int k = 0; k < kPatternCells; ++k)
            pattern.at(k) = Value((k * page + page) % 3);
        setPage(state, page, pattern, Value(page % kActionCount));
    }
    state.currentPage = 3;
    state.snapshotTaken = 1;
    state.snapshot = boardFrom({"########"});
    return state;
}

// Every field of a state as text, so that a failed comparison shows where states differ.
inline QString describe(const EditorState &state) {
    auto numbers = [](const auto &values) {
        QStringList list;
        for (const Value v : values)
            list << QString::number(v);
        return list.join(QLatin1Char(','));
    };
    QString text = QStringLiteral("mode %1, page %2/%3, taken %4, port %5, file '%6'\n")
                       .arg(state.mode)
                       .arg(state.currentPage)
                       .arg(state.pageCount)
                       .arg(state.snapshotTaken)
                       .arg(state.portNumber)
                       .arg(QString::fromStdString(state.savefilename));
    for (int y = 0; y < kBoardSide; ++y)
        text += QStringLiteral("board %1 | snapshot %2\n")
                    .arg(numbers(state.board.cells[y]), numbers(state.snapshot.cells[y]));
    for (int slot = 0; slot < kPageSlots; ++slot) {
        QList<Value> cells;
        for (int k = 0; k < kPatternCells; ++k)
            cells << state.conditions.patterns[slot].at(k);
        text += QStringLiteral("slot %1: %2 action %3\n")
                    .arg(slot)
                    .arg(numbers(cells))
                    .arg(state.conditions.actions[slot]);
    }
    return text;
}

}  // namespace tavimo::test
