#pragma once
// The trial run: the restore point that "元にもどす" brings back, whether it belongs to the run
// of trial steps under way, and how many steps that run has made.

#include "model/board.h"

namespace tavimo {

struct TrialRun {
    Board restorePoint{};  // the board from before the first step of a run
    // True while a run of steps is under way: restorePoint then holds the board from before its
    // first step. False after an edit or a restore: the next step takes a new restore point.
    bool restorePointHeld = false;
    // Steps made since the restore point was taken; 0 while no run is under way.
    int stepCount = 0;

    friend bool operator==(const TrialRun &, const TrialRun &) = default;
};

}  // namespace tavimo
