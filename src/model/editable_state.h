#pragma once
// What one edit may change and what its undo step gives back: the project, the trial run, and
// the page shown, so that undoing a condition edit shows the page it changes.

#include "model/project.h"
#include "model/trial_run.h"

namespace tavimo {

struct EditableState {
    Project project;
    TrialRun trialRun;
    Value pageShown = 1;

    Pattern &shownPattern() { return project.conditions.patterns[pageShown]; }
    Action &shownAction() { return project.conditions.actions[pageShown]; }

    friend bool operator==(const EditableState &, const EditableState &) = default;
};

}  // namespace tavimo
