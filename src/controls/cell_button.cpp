#include "controls/cell_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <algorithm>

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

void CellButton::setRingBand(int pixels) {
    ringBand_ = std::max(pixels, kRingBand);
    update();
}

void CellButton::paintEvent(QPaintEvent *event) {
    QPushButton::paintEvent(event);
    if (!showsKeyboardFocus())
        return;
    QPainter painter(this);
    fillBand(painter, rect(), ringBand_, Qt::black);
    fillBand(painter, rect().adjusted(ringBand_, ringBand_, -ringBand_, -ringBand_), ringBand_,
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
