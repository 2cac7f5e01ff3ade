#pragma once
// The trial run: the restore point that "元にもどす" brings back, and whether it belongs to the
// run of trial steps under way.

#include "model/board.h"

namespace tavimo {

struct TrialRun {
    Board restorePoint{};  // the board from before the first step of a run
    // True while a run of steps is under way: restorePoint then holds the board from before its
    // first step. False after an edit or a restore: the next step takes a new restore point.
    bool restorePointHeld = false;

    friend bool operator==(const TrialRun &, const TrialRun &) = default;
};

}  // namespace tavimo
