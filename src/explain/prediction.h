#pragma once
// "予想してから動かす", for lessons: the user marks the lamps expected to be on after the next
// step (the marks start as a copy of the board; a click or Space on a lamp switches its mark,
// not the lamp), then "答え合わせ" makes the step, one undo step as "ためしに動かす" is, and
// scores the marks against the board it made. Nothing of the prediction enters the project or
// the history. Any change of the document other than that step ends the prediction, as leaving
// does, without a step.

#include <QObject>
#include <functional>
#include <vector>

#include "explain/board_marks.h"
#include "model/document.h"
#include "trial/bit_board.h"

class QAbstractButton;

namespace tavimo {

// How a prediction fared against the board after the step: bit n for cell n.
struct PredictionScore {
    BitBoard right = 0;   // predicted as it came, on or off
    BitBoard missed = 0;  // came on, not predicted
    BitBoard wrong = 0;   // predicted on, is off
    // How many of the 64 lamps were predicted right.
    int rightCount() const;
    friend bool operator==(const PredictionScore &, const PredictionScore &) = default;
};

// The score of predicted (the lamps expected on) against lit (the lamps on after the step).
PredictionScore scorePrediction(BitBoard predicted, BitBoard lit);

class Prediction final : public QObject {
    Q_OBJECT

public:
    enum class Phase {
        Off,
        Predicting,  // the marks are the prediction
        Scored,      // the step is made; the marks are the score
    };

    // Takes the clicks on cells (the board's buttons, cell n at index n) while a prediction is
    // under way; makeStep makes the trial step.
    Prediction(Document &document, std::vector<QAbstractButton *> cells,
               std::function<void()> makeStep, QObject *parent);

    Phase phase() const { return phase_; }
    // The lamps predicted on.
    BitBoard predicted() const { return predicted_; }
    // The score of the last "答え合わせ"; meaningful in Phase::Scored.
    const PredictionScore &score() const { return score_; }
    // The marks of the board in this phase.
    BoardMarkSet marks() const;

    // Starts a prediction from the board as it is.
    void start();
    // Switches the prediction of cell n; a scored prediction starts anew first.
    void toggle(int n);
    // Makes the step and scores the prediction against it.
    void check();
    // Ends the prediction without a step.
    void leave();

signals:
    void phaseChanged(tavimo::Prediction::Phase phase);
    // The marks of the board changed (marks()).
    void marksChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onDocumentChanged();
    void setPhase(Phase phase);
    int indexOf(QObject *object) const;

    Document &document_;
    std::vector<QAbstractButton *> cells_;
    std::function<void()> makeStep_;
    Phase phase_ = Phase::Off;
    BitBoard predicted_ = 0;
    PredictionScore score_;
    bool stepping_ = false;  // the step of "答え合わせ" is under way
    int pressed_ = -1;       // the cell a press began on
};

}  // namespace tavimo
