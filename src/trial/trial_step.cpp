#include "trial/trial_step.h"

#include "trial/rules.h"
#include "trial/wrap_board.h"

namespace tavimo {

Board stepBoard(const Board &board, Mode mode, const ConditionSet &conditions,
                RandomSource &random) {
    const WrapBoard wrap = wrapBoard(board);
    Board next = board;
    switch (mode) {
        case Mode::Normal:
            applyConditions(wrap, conditions, next, random);
            break;
        case Mode::Life:
            applyLife(wrap, next);
            break;
    }
    return next;
}

void runTrialStep(Project &project, TrialRun &run, RandomSource &random) {
    if (!run.restorePointHeld) {
        run.restorePoint = project.board;
        run.restorePointHeld = true;
    }
    project.board = stepBoard(project.board, project.mode, project.conditions, random);
}

void restoreBoard(Board &board, TrialRun &run) {
    board = run.restorePoint;
    run.restorePointHeld = false;
}

}  // namespace tavimo
