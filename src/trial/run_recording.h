#pragma once
// The boards of a run, recorded for an animation: the same steps as the continuous run makes,
// without touching the document, and how many steps show one whole loop.

#include <cstdint>
#include <vector>

#include "model/project.h"
#include "model/random_source.h"
#include "trial/cycle_search.h"

namespace tavimo {

inline constexpr int kDefaultRecordedSteps = 32;
inline constexpr int kMostRecordedSteps = 10'000;

struct RecordedRun {
    std::vector<Board> boards;  // the project's board first, then the board after each step
    bool settled = false;       // it ended early: the board stays the same from then on
};

// Up to steps steps (at most kMostRecordedSteps) from the project's board by its rules,
// drawing from random as a trial step does. The run ends early, as the continuous run does,
// when a step would leave the board as it is and draws nothing at random.
RecordedRun recordRun(const Project &project, int steps, RandomSource &random);

// The steps after which the boards of a search's answer have each been shown once: the
// boards before the loop and one whole loop, start + period - 1 (at most kMostRecordedSteps).
// Nothing (-1) when the answer knows no loop.
int wholeLoopSteps(const CycleAnswer &answer);

}  // namespace tavimo
