#include "controls/cell_button.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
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

void CellButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QIcon picture = option.icon;
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    paintPicture(painter, option, picture);
    if (!showsKeyboardFocus())
        return;
    fillBand(painter, rect(), ringBand_, Qt::black);
    fillBand(painter, rect().adjusted(ringBand_, ringBand_, -ringBand_, -ringBand_), ringBand_,
             Qt::white);
}

// The picture goes where the style puts a button's icon, in the middle of the contents, but in
// whole pixels of the screen, made for exactly that many: at a screen scale of 1.5 a picture of
// 29 pixels is 44 pixels of the screen, not 43.5 stretched to fit.
void CellButton::paintPicture(QPainter &painter, const QStyleOptionButton &option,
                              const QIcon &picture) const {
    if (picture.isNull())
        return;
    QIcon::Mode mode =
        option.state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && option.state.testFlag(QStyle::State_HasFocus))
        mode = QIcon::Active;
    const QIcon::State state = option.state.testFlag(QStyle::State_On) ? QIcon::On : QIcon::Off;
    const qreal ratio = painter.device()->devicePixelRatioF();
    QPixmap pixmap = picture.pixmap(option.iconSize, ratio, mode, state);
    const int width = static_cast<int>(pixmap.width() / pixmap.devicePixelRatio());
    const int height = static_cast<int>(pixmap.height() / pixmap.devicePixelRatio());
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QRect place(contents.x() + (contents.width() - width) / 2,
                contents.y() + (contents.height() - height) / 2, width, height);
    place = QStyle::visualRect(option.direction, contents, place);
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        place.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    pixmap.setDevicePixelRatio(1);
    painter.drawPixmap(QPoint(qRound(place.x() * ratio), qRound(place.y() * ratio)), pixmap);
    painter.restore();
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
