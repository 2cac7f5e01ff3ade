#pragma once
// The frame "本体" (Frame1): the 64 cell buttons of the board and the four whole-board buttons.
// A click, or a stroke dragged over the lamps, becomes an edit of the document; the cells are
// redrawn from the document's announcements only.

#include <QGroupBox>
#include <array>

#include "controls/cell_pictures.h"
#include "model/document.h"
#include "model/random_source.h"

class QPushButton;

namespace tavimo {

class CellStroke;

class BoardPanel final : public QGroupBox {
    Q_OBJECT

public:
    BoardPanel(Document &document, const CellPictures &pictures, RandomSource &random,
               QWidget *parent);

protected:
    // Words the panel anew on a change of the application's language.
    void changeEvent(QEvent *event) override;

private:
    // The title, the captions and the cells' names, in the application's language.
    void retranslate();
    // Redraws cell n (0..63): the off picture for 0, the on picture for every other value.
    void showCell(int n);
    // Redraws the cells whose bits are set (bit n for cell n).
    void showCells(quint64 cells);

    // The name of a cell's edit, a click's or a stroke's.
    static QString switchCellName();
    void switchCell(int n);
    void turnAllOff();
    void turnAllOn();
    void invertAll();
    void drawAtRandom();

    Document &document_;
    const CellPictures &pictures_;
    RandomSource &random_;
    std::array<QPushButton *, kBoardCells> cells_{};
    CellStroke *stroke_ = nullptr;
    std::array<QPushButton *, 4> wholeBoardButtons_{};  // ランダム, すべてOFF(0), すべてON(1), 反転
};

}  // namespace tavimo
