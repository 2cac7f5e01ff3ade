#include "trial/run_recording.h"

#include <algorithm>

#include "trial/trial_step.h"

namespace tavimo {

namespace {

// Hands out the draws of source and counts them.
class CountedDraws final : public RandomSource {
public:
    explicit CountedDraws(RandomSource &source) : source_(source) {}
    void reseed() override { source_.reseed(); }
    double next() override {
        ++count;
        return source_.next();
    }

    int count = 0;

private:
    RandomSource &source_;
};

}  // namespace

RecordedRun recordRun(const Project &project, int steps, RandomSource &random) {
    RecordedRun run;
    steps = std::clamp(steps, 0, kMostRecordedSteps);
    run.boards.reserve(static_cast<std::size_t>(steps) + 1);
    run.boards.push_back(project.board);
    for (int step = 0; step < steps; ++step) {
        CountedDraws draws(random);
        const Board &board = run.boards.back();
        Board next = stepBoard(board, project.mode, project.conditions, draws);
        if (next == board && draws.count == 0) {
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
