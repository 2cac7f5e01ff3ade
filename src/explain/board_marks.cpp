/*
 * Sets a mark on each board cell button. Prediction marks are used while they are set; otherwise
 * the lamps that the last step turned on or off are marked while showing changes is on. refresh
 * runs after each setter and on each change of the last step.
 */
#include "explain/board_marks.h"

namespace tavimo {

BoardMarks::BoardMarks(std::vector<CellButton *> cells, const LastStep &lastStep, QObject *parent)
    : QObject(parent), cells_(std::move(cells)), lastStep_(lastStep) {
    connect(&lastStep_, &LastStep::changed, this, &BoardMarks::refresh);
}

void BoardMarks::setShowChanges(bool show) {
    showChanges_ = show;
    refresh();
}

void BoardMarks::setPredictionMarks(const std::optional<BoardMarkSet> &marks) {
    predictionMarks_ = marks;
    refresh();
}

void BoardMarks::refresh() {
    const LampChanges changes =
        showChanges_ && !predictionMarks_ ? lastStep_.lampChanges() : LampChanges{};
    for (std::size_t n = 0; n < cells_.size(); ++n) {
        CellMark mark = CellMark::None;
        // Prediction marks take precedence over changes; bit n of turnedOn or turnedOff marks cell
        // n, and on is checked first.
        if (predictionMarks_)
            mark = (*predictionMarks_)[n];
        else if ((changes.turnedOn >> n) & 1U)
            mark = CellMark::TurnedOn;
        else if ((changes.turnedOff >> n) & 1U)
            mark = CellMark::TurnedOff;
        cells_[n]->setMark(mark);
    }
}

}  // namespace tavimo
