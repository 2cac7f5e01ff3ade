#include "explain/prediction.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <bit>
#include <utility>

#include "trial/lamp_changes.h"

namespace tavimo {

namespace {

bool holds(BitBoard cells, int n) {
    return ((cells >> n) & 1U) != 0;
}

bool switchesCell(const QKeyEvent *key) {
    return key->key() == Qt::Key_Space || key->key() == Qt::Key_Select;
}

}  // namespace

int PredictionScore::rightCount() const {
    return std::popcount(right);
}

PredictionScore scorePrediction(BitBoard predicted, BitBoard lit) {
    return {~(predicted ^ lit), lit & ~predicted, predicted & ~lit};
}

Prediction::Prediction(Document &document, std::vector<QAbstractButton *> cells,
                       std::function<void()> makeStep, QObject *parent)
    : QObject(parent),
      document_(document),
      cells_(std::move(cells)),
      makeStep_(std::move(makeStep)) {
    for (QAbstractButton *cell : cells_)
        cell->installEventFilter(this);
    connect(&document_, &Document::changed, this, &Prediction::onDocumentChanged);
}

BoardMarkSet Prediction::marks() const {
    BoardMarkSet marks{};
    for (int n = 0; n < kBoardCells; ++n) {
        if (phase_ == Phase::Predicting)
            marks[n] = holds(predicted_, n) ? CellMark::Predicted : CellMark::None;
        else if (phase_ == Phase::Scored)
            marks[n] = holds(score_.missed, n)  ? CellMark::Missed
                       : holds(score_.wrong, n) ? CellMark::Wrong
                                                : CellMark::Right;
        else
            marks[n] = CellMark::None;
    }
    return marks;
}

void Prediction::start() {
    predicted_ = litLamps(document_.project().board);
    setPhase(Phase::Predicting);
    emit marksChanged();
}

void Prediction::toggle(int n) {
    if (phase_ == Phase::Off || n < 0 || n >= kBoardCells)
        return;
    if (phase_ == Phase::Scored)
        start();
    predicted_ ^= BitBoard{1} << n;
    emit marksChanged();
}

void Prediction::check() {
    if (phase_ != Phase::Predicting)
        return;
    stepping_ = true;
    makeStep_();
    stepping_ = false;
    score_ = scorePrediction(predicted_, litLamps(document_.project().board));
    setPhase(Phase::Scored);
    emit marksChanged();
}

void Prediction::leave() {
    if (phase_ == Phase::Off)
        return;
    pressed_ = -1;
    setPhase(Phase::Off);
    emit marksChanged();
}

void Prediction::onDocumentChanged() {
    if (!stepping_)
        leave();
}

void Prediction::setPhase(Phase phase) {
    if (std::exchange(phase_, phase) != phase)
        emit phaseChanged(phase);
}

// While a prediction is under way, a click or Space on a lamp switches its mark, and nothing
// of it reaches the lamp: no click, no stroke. A click with Alt held is left to the panel
// "説明", which chooses the lamp it explains.
bool Prediction::eventFilter(QObject *watched, QEvent *event) {
    const int n = indexOf(watched);
    if (phase_ == Phase::Off || n < 0)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->modifiers().testFlag(Qt::AltModifier))
                return false;
            if (mouse->button() != Qt::LeftButton)
                return true;
            if (event->type() != QEvent::MouseButtonRelease)
                pressed_ = n;
            else if (std::exchange(pressed_, -1) == n &&
                     cells_[n]->rect().contains(mouse->position().toPoint()))
                toggle(n);
            return true;
        }
        case QEvent::MouseMove:
            return true;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!switchesCell(key))
                return false;
            if (!key->isAutoRepeat())
                toggle(n);
            return true;
        }
        case QEvent::KeyRelease:
            return switchesCell(static_cast<QKeyEvent *>(event));
        default:
            return false;
    }
}

int Prediction::indexOf(QObject *object) const {
    const auto found = std::find(cells_.begin(), cells_.end(), object);
    return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

}  // namespace tavimo
