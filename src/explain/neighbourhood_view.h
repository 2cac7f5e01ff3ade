#pragma once
// The 3 x 3 neighbourhood of a lamp drawn as lamps, as a condition's pattern is laid over it:
// the lamp itself in the middle, framed; the lamps that come from the opposite edge of the
// board (the board closes into a ring at its edges) in a dashed frame. Its accessible
// description names each lamp.

#include <QWidget>
#include <array>

#include "controls/cell_pictures.h"
#include "trial/wrap_board.h"

namespace tavimo {

class NeighbourhoodView final : public QWidget {
    Q_OBJECT

public:
    // Draws the lamps with pictures; shows nothing until showAround.
    NeighbourhoodView(const CellPictures &pictures, QWidget *parent);

    // Shows the neighbourhood of board cell (x, y).
    void showAround(const Board &board, int x, int y);
    // Shows no neighbourhood.
    void clear();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    QRect placeOf(int k) const;

    const CellPictures &pictures_;
    std::array<NeighbourCell, kPatternCells> cells_{};
    bool shown_ = false;
};

}  // namespace tavimo
