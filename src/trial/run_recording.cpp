#include "trial/run_recording.h"

#include <algorithm>

#include "trial/trial_step.h"

namespace tavimo {

RecordedRun recordRun(const Project &project, int steps, RandomSource &random) {
    RecordedRun run;
    steps = std::clamp(steps, 0, kMostRecordedSteps);
    run.boards.reserve(static_cast<std::size_t>(steps) + 1);
    run.boards.push_back(project.board);
    for (int step = 0; step < steps; ++step) {
        StepDraws draws;
        const Board &board = run.boards.back();
        Board next = stepBoard(board, project.mode, project.conditions, random, &draws);
        if (next == board && !draws.any()) {
            run.settled = true;
            break;
        }
        run.boards.push_back(next);
    }
    return run;
}

int wholeLoopSteps(const CycleAnswer &answer) {
    if (answer.kind != CycleAnswer::Kind::Repeats)
        return -1;
    return static_cast<int>(
        std::min<std::int64_t>(answer.start + answer.period - 1, kMostRecordedSteps));
}

}  // namespace tavimo
