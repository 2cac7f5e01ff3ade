#pragma once
// The marks over the board's lamps: the lamps that the last step switched on and off, while
// "変化を表示" is on and the board is what that step made, or the marks of a prediction, which
// take their place while one is under way.

#include <QObject>
#include <array>
#include <optional>
#include <vector>

#include "controls/cell_button.h"
#include "model/board.h"
#include "trial/last_step.h"

namespace tavimo {

using BoardMarkSet = std::array<CellMark, kBoardCells>;

class BoardMarks final : public QObject {
    Q_OBJECT

public:
    // Marks cells, the board's cell buttons (cell n at index n), from lastStep.
    BoardMarks(std::vector<CellButton *> cells, const LastStep &lastStep, QObject *parent);

    // Whether the lamps the last step switched are marked.
    void setShowChanges(bool show);
    bool showsChanges() const { return showChanges_; }
    // Marks that take the place of the changes; nothing gives the changes back.
    void setPredictionMarks(const std::optional<BoardMarkSet> &marks);

private:
    void refresh();

    std::vector<CellButton *> cells_;
    const LastStep &lastStep_;
    bool showChanges_ = false;
    std::optional<BoardMarkSet> predictionMarks_;
};

}  // namespace tavimo
