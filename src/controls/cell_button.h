#pragma once
// A cell button: a picture without caption. While it has the keyboard focus it shows a ring
// of two bands, black outside and white inside, each 2 pixels wide at 100 % (wider as the
// window zooms), over its edge. Whatever a picture holds, every colour in it stands out at least
// 4.5:1 against one of the two bands, and the black band against the grey face around the cell.
// A mark (controls/cell_marks.h) may be drawn over the picture, under the ring.

#include <QPixmap>
#include <QPushButton>
#include <QRect>

#include "controls/cell_marks.h"

class QStyleOptionButton;

namespace tavimo {

class CellButton final : public QPushButton {
public:
    explicit CellButton(QWidget *parent);

    // Width of each band of the focus ring at 100 %, in pixels.
    static constexpr int kRingBand = 2;

    // Shows the cell at zoom percent: its focus ring and its mark grow with it.
    void setZoom(int percent);

    // Shows mark over the picture; None takes it away.
    void setMark(CellMark mark);
    CellMark mark() const { return mark_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture as the cell shows it: its pixels, and where they go in pixels of the screen.
    struct Picture {
        QPixmap pixmap;
        QRect place;
    };

    // The style's button without a picture, as the cell shows it now, in pixels of the screen.
    QPixmap bevel(const QStyleOptionButton &option) const;
    // Where the style would put icon on the button, in whole pixels of the screen.
    Picture pictureFor(const QStyleOptionButton &option, const QIcon &icon) const;
    // Draws the mark over the picture, at the cell's zoom.
    void paintMark(QPainter &painter) const;
    // Whether the focus came (or could have come) from the keyboard, as the style shows it.
    bool showsKeyboardFocus() const;

    int zoom_ = 100;
    int ringBand_ = kRingBand;
    CellMark mark_ = CellMark::None;
};

}  // namespace tavimo
