#pragma once
// A cell button: a picture without caption. While it has the keyboard focus it shows a ring
// of two bands, black outside and white inside, each 2 pixels wide, over its edge. Whatever a
// picture holds, every colour in it stands out at least 4.5:1 against one of the two bands, and
// the black band against the grey face around the cell. A mark (controls/cell_marks.h) may be
// drawn over the picture, under the ring.

#include <QPushButton>

#include "controls/cell_marks.h"

namespace tavimo {

class CellButton final : public QPushButton {
public:
    explicit CellButton(QWidget *parent);

    // Width of each band of the focus ring, in pixels.
    static constexpr int kRingBand = 2;

    // Shows mark over the picture; None takes it away.
    void setMark(CellMark mark);
    CellMark mark() const { return mark_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Whether the focus came (or could have come) from the keyboard, as the style shows it.
    bool showsKeyboardFocus() const;

    CellMark mark_ = CellMark::None;
};

}  // namespace tavimo
