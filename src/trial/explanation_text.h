#pragma once
// The explanation of a step, the findings of the condition check and the changes of a step, in
// the user's words.

#include <QString>
#include <QStringList>

#include "trial/condition_check.h"
#include "trial/lamp_changes.h"
#include "trial/step_explanation.h"

namespace tavimo {

// The caption of an action, as its option button shows it.
QString actionText(Action action);
// The lines that explain a cell of explanation: in normal mode one for each page applied (or
// that none matches), then the next value; in life mode the neighbours and the outcome.
QStringList cellExplanationLines(const StepExplanation &explanation, int x, int y);

// How many of the 512 neighbourhoods a page matches.
QString pageMatchesText(const ConditionCheck::PageCount &count);
// A finding, naming its pages.
QString findingText(const ConditionFinding &finding);
// How many neighbourhoods no page matches.
QString unmatchedText(int count);

// The lamps switched on and off, for the status bar.
QString lampChangesText(const LampChanges &changes);

}  // namespace tavimo
