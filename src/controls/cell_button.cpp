#include "controls/cell_button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace tavimo {

namespace {

// Fills a band of the given width just inside outer.
void fillBand(QPainter &painter, const QRect &outer, int width, const QColor &colour) {
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

}  // namespace

CellButton::CellButton(QWidget *parent) : QPushButton(parent) {}

void CellButton::setMark(CellMark mark) {
    if (mark == mark_)
        return;
    mark_ = mark;
    update();
}

void CellButton::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    paintCellMark(painter, rect(), mark_);
    if (!showsKeyboardFocus())
        return;
    fillBand(painter, rect(), kRingBand, Qt::black);
    fillBand(painter, rect().adjusted(kRingBand, kRingBand, -kRingBand, -kRingBand), kRingBand,
             Qt::white);
}

// The style's own rule for every control: the focus shows once the keyboard has moved it in this
// window, so that clicks alone leave no ring behind.
bool CellButton::showsKeyboardFocus() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

}  // namespace tavimo
