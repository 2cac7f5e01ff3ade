#include "trial/trial_step.h"

#include "trial/rules.h"
#include "trial/step_engine.h"

namespace tavimo {

Board stepBoard(const Board &board, Mode mode, const ConditionSet &conditions, RandomSource &random,
                StepDraws *draws) {
    if (const std::optional<BitBoard> bits = toBits(board))
        return fromBits(StepEngine(mode, conditions).step(*bits, random, draws));
    return stepCellByCell(board, mode, conditions, random, draws);
}

void runTrialStep(Project &project, TrialRun &run, RandomSource &random, StepDraws *draws) {
    if (!run.restorePointHeld) {
        run.restorePoint = project.board;
        run.restorePointHeld = true;
        run.stepCount = 0;
    }
    project.board = stepBoard(project.board, project.mode, project.conditions, random, draws);
    ++run.stepCount;
}

void restoreBoard(Board &board, TrialRun &run) {
    board = run.restorePoint;
    run.restorePointHeld = false;
    run.stepCount = 0;
}

}  // namespace tavimo
