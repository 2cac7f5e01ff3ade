#include "trial/continuous_run.h"

#include <algorithm>

#include "trial/trial_step.h"

namespace tavimo {

namespace {

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

ContinuousRun::ContinuousRun(Document &document, RandomSource &random, QObject *parent)
    : QObject(parent), document_(document), random_(random) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kMillisecondsPerSecond / speed_);
    connect(&timer_, &QTimer::timeout, this, &ContinuousRun::runStep);
    connect(&document_, &Document::liveEditFinished, this, &ContinuousRun::onLiveEditFinished);
}

void ContinuousRun::start() {
    if (isRunning())
        return;
    document_.startLiveEdit(tr("連続実行"));
    timer_.start();
    emit runningChanged(true);
    runStep();
}

void ContinuousRun::stop() {
    if (!isRunning())
        return;
    timer_.stop();  // first, so that the end of the live edit is not taken for someone else's
    document_.finishLiveEdit();
    emit runningChanged(false);
}

void ContinuousRun::setSpeed(int stepsPerSecond) {
    speed_ = std::clamp(stepsPerSecond, 1, kMillisecondsPerSecond);
    timer_.setInterval(kMillisecondsPerSecond / speed_);
}

void ContinuousRun::runStep() {
    EditableState next = document_.editableState();
    StepRecord record{next.project.board, {}};
    runTrialStep(next.project, next.trialRun, random_, &record.draws);
    // A step that left the board as it was and drew nothing will do the same every time after.
    // One that drew at random has only happened to leave it; the next draws may change it.
    if (next.project.board == document_.project().board && !record.draws.any()) {
        const int fromStep = document_.trialRun().stepCount;
        stop();
        emit settled(fromStep);
        return;
    }
    lastStep_ = record;
    document_.continueLiveEdit([&next](EditableState &state) { state = next; });
}

void ContinuousRun::onLiveEditFinished() {
    if (!isRunning())
        return;
    timer_.stop();
    emit runningChanged(false);
}

}  // namespace tavimo
