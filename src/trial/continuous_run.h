#pragma once
// The continuous run: trial steps one after another at a chosen speed, each exactly the step
// of "ためしに動かす", shown as they come and kept as one undo step when the run ends. The run
// ends when it is stopped, when a step would leave the board as it is without a random draw,
// or when anything else changes the document (an edit, undo, redo, New, Open).

#include <QObject>
#include <QTimer>

#include "model/document.h"
#include "model/random_source.h"
#include "trial/trial_step.h"

namespace tavimo {

// The speeds a run can go at, in steps per second, and the one it starts with.
inline constexpr int kRunSpeeds[] = {1, 2, 5, 10, 20, 50};
inline constexpr int kDefaultRunSpeed = 5;

class ContinuousRun final : public QObject {
    Q_OBJECT

public:
    ContinuousRun(Document &document, RandomSource &random, QObject *parent = nullptr);

    // Starts a run with a first step at once. Nothing when one runs already.
    void start();
    // Stops the run under way; its steps become one undo step. Nothing when none runs.
    void stop();
    bool isRunning() const { return timer_.isActive(); }

    // Steps per second, 1..50.
    void setSpeed(int stepsPerSecond);
    int speed() const { return speed_; }
    // The last step that the run made, set before the document shows its board.
    const StepRecord &lastStep() const { return lastStep_; }

signals:
    void runningChanged(bool running);
    // The run stopped because the next step would leave the board as it is, and would draw
    // nothing at random: the board stays the same from step `fromStep` of the trial run on.
    void settled(int fromStep);

private:
    void runStep();
    void onLiveEditFinished();

    Document &document_;
    RandomSource &random_;
    QTimer timer_;
    int speed_ = kDefaultRunSpeed;
    StepRecord lastStep_;
};

}  // namespace tavimo
