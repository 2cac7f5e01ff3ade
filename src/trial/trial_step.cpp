#include "trial/trial_step.h"

#include "trial/rules.h"
#include "trial/step_engine.h"

namespace tavimo {

Board stepBoard(const Board &board, Mode mode, const ConditionSet &conditions,
                RandomSource &random) {
    if (const std::optional<BitBoard> bits = toBits(board))
        return fromBits(StepEngine(mode, conditions).step(*bits, random));
    return stepCellByCell(board, mode, conditions, random);
}

void runTrialStep(Project &project, TrialRun &run, RandomSource &random) {
    if (!run.restorePointHeld) {
        run.restorePoint = project.board;
        run.restorePointHeld = true;
        run.stepCount = 0;
    }
    project.board = stepBoard(project.board, project.mode, project.conditions, random);
    ++run.stepCount;
}

void restoreBoard(Board &board, TrialRun &run) {
    board = run.restorePoint;
    run.restorePointHeld = false;
    run.stepCount = 0;
}

}  // namespace tavimo
