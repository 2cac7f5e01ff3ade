#pragma once
// The last trial step while the project is what it made: the project before it, what its random
// pages drew, and the project after it. It is taken from "ためしに動かす" (made here, so that its
// draws are kept) and from each step of a continuous run, and let go at the first change of the
// project that is not such a step (an edit, undo, New, Open, a read-in). The explanation of the
// step and the lamps it switched come from it.

#include <QObject>
#include <QString>
#include <optional>

#include "model/document.h"
#include "model/random_source.h"
#include "trial/continuous_run.h"
#include "trial/lamp_changes.h"
#include "trial/step_explanation.h"

namespace tavimo {

class LastStep final : public QObject {
    Q_OBJECT

public:
    // A step as it was made.
    struct Step {
        Project before;
        StepDraws draws;
        Project after;
    };

    // Watches document, and run for the steps of a continuous run.
    LastStep(Document &document, const ContinuousRun &run, QObject *parent = nullptr);

    // Makes one trial step as one undo step called name, keeping what it drew.
    void makeStep(const QString &name, RandomSource &random);

    // The last step; nothing after a change of the project that was no step.
    const std::optional<Step> &step() const { return step_; }
    // The lamps the last step switched on and off; none when no step is kept.
    LampChanges lampChanges() const;
    // The explanation of the last step, with what it drew; nothing when no step is kept.
    std::optional<StepExplanation> explanation() const;

signals:
    // The step kept, or that none is, changed. Sent after the document's own signals.
    void changed();

private:
    void onDocumentChanged();
    // Keeps the step that made the document's project from a board before and the draws.
    void keep(const Board &before, const StepDraws &draws);

    Document &document_;
    const ContinuousRun &run_;
    std::optional<StepRecord> pending_;  // the step being made by makeStep
    std::optional<Step> step_;
};

}  // namespace tavimo
