#include "trial/last_step.h"

#include "trial/trial_step.h"

namespace tavimo {

LastStep::LastStep(Document &document, const ContinuousRun &run, QObject *parent)
    : QObject(parent), document_(document), run_(run) {
    connect(&document_, &Document::changed, this, &LastStep::onDocumentChanged);
}

void LastStep::makeStep(const QString &name, RandomSource &random) {
    pending_ = StepRecord{document_.project().board, {}};
    document_.edit(name, [this, &random](EditableState &state) {
        runTrialStep(state.project, state.trialRun, random, &pending_->draws);
    });
    pending_.reset();
}

LampChanges LastStep::lampChanges() const {
    return step_ ? tavimo::lampChanges(step_->before.board, step_->after.board) : LampChanges{};
}

std::optional<StepExplanation> LastStep::explanation() const {
    if (!step_)
        return std::nullopt;
    const Project &before = step_->before;
    return explainStep(before.board, before.mode, before.conditions, &step_->draws);
}

// While a continuous run runs, every change of the document is one of its steps: any other
// change stops it first. The run keeps its last step before the document shows it.
void LastStep::onDocumentChanged() {
    if (pending_) {
        keep(pending_->before, pending_->draws);
    } else if (run_.isRunning()) {
        keep(run_.lastStep().before, run_.lastStep().draws);
    } else if (step_ && document_.project() != step_->after) {
        step_.reset();
        emit changed();
    }
}

// A step changes the board alone: the project before it is the one after with the old board.
void LastStep::keep(const Board &before, const StepDraws &draws) {
    Step step{document_.project(), draws, document_.project()};
    step.before.board = before;
    step_ = std::move(step);
    emit changed();
}

}  // namespace tavimo
