#pragma once
// Project files and states shared by the project tests.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/project.h"
#include "support/board_text.h"
#include "support/state_text.h"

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
inline void setPage(Project &project, int slot, const Pattern &pattern, Action action) {
    project.conditions.patterns[slot] = pattern;
    project.conditions.actions[slot] = action;
}

// The project of kExampleFile.
inline Project exampleProject() {
    Project project;
    project.board = boardFrom({".#......", "..#.....", "###.....", "........", "........",
                               "........", "........", "........"});
    project.pageCount = 2;
    setPage(project, 1, patternOf({2, 1, 2, 1, 0, 1, 2, 1, 2}), Action::On);
    setPage(project, 2, patternOf({2, 2, 2, 2, 2, 2, 2, 2, 2}), Action::Nothing);
    return project;
}

// Life game mode, a board with values beyond on and off, and nine pages of mixed patterns
// with every action.
inline Project richProject() {
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom({"#.......", ".##....#", "..#.#...", "........", "####....",
                               ".......#", "#.#.#.#.", "........"});
    project.board(3, 3) = 5;
    project.board(7, 7) = -32768;
    project.board(6, 7) = 32767;
    project.pageCount = 9;
    for (int page = 1; page <= 9; ++page) {
        Pattern pattern;
        for (int k = 0; k < kPatternCells; ++k)
            pattern.at(k) = Value((k * page + page) % 3);
        setPage(project, page, pattern, static_cast<Action>(page % kActionCount));
    }
    return project;
}

// The project that reading the file of saved gives: slot 0 with nine OFF cells and action OFF
// (the file's zeros), and every slot beyond the page count blank.
inline Project asRead(const Project &saved) {
    Project project = saved;
    setPage(project, 0, patternOf({0, 0, 0, 0, 0, 0, 0, 0, 0}), Action::Off);
    for (int slot = saved.pageCount + 1; slot < kPageSlots; ++slot)
        project.conditions.clearSlot(slot);
    return project;
}

}  // namespace tavimo::test
