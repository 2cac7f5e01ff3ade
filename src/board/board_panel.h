#pragma once
// The frame "本体": the 64 cell buttons of the board and the four whole-board buttons.
// Clicks edit the shared state; `led` redraws one cell from it.

#include <QGroupBox>
#include <array>

#include "app/cell_pictures.h"
#include "app/editor_state.h"
#include "app/random_source.h"

class QPushButton;

namespace tavimo {

class BoardPanel final : public QGroupBox {
    Q_OBJECT

public:
    BoardPanel(EditorState &state, const CellPictures &pictures, RandomSource &random,
               QWidget *parent);

    // Redraws cell n (0..63) from the board: the off picture for 0, the on picture otherwise.
    void led(int n);
    // Redraws every cell, 0..63.
    void ledAll();

private:
    void command1Click(int n);  // one cell
    void command2Click();       // all off
    void command3Click();       // all on
    void command4Click();       // invert
    void command5Click();       // random

    EditorState &state_;
    const CellPictures &pictures_;
    RandomSource &random_;
    std::array<QPushButton *, kBoardCells> cells_{};
};

}  // namespace tavimo
