#pragma once
// One trial step of the automaton on the project's board, and the restore point that takes a
// run of steps back.

#include "model/project.h"
#include "model/random_source.h"
#include "model/trial_run.h"
#include "trial/step_draws.h"

namespace tavimo {

// The board one step on from board: by the conditions of pages 1..16 in normal mode, by the
// life rule in life mode. Every cell changes at once. A board of 0 and 1 goes through the step
// engine; one that holds other values (only a file brings them) through the cell-by-cell rule.
// When draws is given, it receives the bits that random pages drew.
Board stepBoard(const Board &board, Mode mode, const ConditionSet &conditions, RandomSource &random,
                StepDraws *draws = nullptr);

// One trial step as it was made: the board before it and what its random pages drew, from which
// explainStep (trial/step_explanation.h) tells what the step did to each cell.
struct StepRecord {
    Board before{};
    StepDraws draws{};
};

// Takes the restore point when none is held, then moves the project's board one step on and
// counts the step; draws as for stepBoard.
void runTrialStep(Project &project, TrialRun &run, RandomSource &random,
                  StepDraws *draws = nullptr);

// Puts the restore point back on the board; the next step takes a new restore point.
void restoreBoard(Board &board, TrialRun &run);

}  // namespace tavimo
