#include "controls/cell_button.h"

#include <QPainter>
#include <QPixmapCache>
#include <QRegion>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <array>
#include <cmath>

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

// A cell covers its whole rectangle (its bevel is drawn on the face it fills itself with), so
// what lies under it need not be painted first when it changes.
CellButton::CellButton(QWidget *parent) : QPushButton(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellButton::setZoom(int percent) {
    zoom_ = percent;
    ringBand_ = std::max(kRingBand, (kRingBand * percent + 50) / 100);
    update();
}

void CellButton::setMark(CellMark mark) {
    if (mark == mark_)
        return;
    mark_ = mark;
    update();
}

void CellButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QIcon icon = option.icon;
    option.icon = QIcon();
    const Picture picture = pictureFor(option, icon);
    // In the screen's own pixels from here on.
    painter.save();
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QPixmap face = bevel(option);
    // An opaque picture hides the bevel under it, which is then not drawn at all.
    const QRect hole = picture.pixmap.hasAlphaChannel() ? QRect() : picture.place;
    for (const QRect &part : QRegion(face.rect()).subtracted(hole))
        painter.drawPixmap(QRectF(part), face, QRectF(part));
    if (!picture.pixmap.isNull())
        painter.drawPixmap(QRectF(picture.place), picture.pixmap, QRectF(picture.pixmap.rect()));
    painter.restore();
    paintMark(painter);
    if (!showsKeyboardFocus())
        return;
    fillBand(painter, rect(), ringBand_, Qt::black);
    fillBand(painter, rect().adjusted(ringBand_, ringBand_, -ringBand_, -ringBand_), ringBand_,
             Qt::white);
}

// The mark grows with the zoom, as everything on the cell does.
void CellButton::paintMark(QPainter &painter) const {
    if (mark_ == CellMark::None)
        return;
    painter.save();
    const qreal factor = zoom_ / 100.0;
    painter.scale(factor, factor);
    paintCellMark(painter, QRect(0, 0, qRound(width() / factor), qRound(height() / factor)), mark_);
    painter.restore();
}

// The style's button without its picture, drawn once for each look and kept: at large zooms on
// a scaled screen the style draws its rounded bevel anew every time, which costs more than all
// the lamps. It is drawn over the face that the cell fills itself with, as it would be on the
// cell.
QPixmap CellButton::bevel(const QStyleOptionButton &option) const {
    const qreal ratio = devicePixelRatioF();
    // Every cell has a palette of its own with the same colours: the colours make the key.
    std::array<quint64, 6 + QPalette::NColorRoles> parts{
        reinterpret_cast<quintptr>(style()),
        static_cast<quint64>(width()),
        static_cast<quint64>(height()),
        static_cast<quint64>(std::llround(ratio * 1000)),
        static_cast<quint64>(option.state.toInt()),
        static_cast<quint64>(option.direction)};
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush &brush =
            option.palette.brush(option.palette.currentColorGroup(), QPalette::ColorRole(role));
        parts[6 + role] =
            (quint64{brush.color().rgba()} << 8) | static_cast<quint64>(brush.style());
    }
    const QString key =
        QStringLiteral("tavimo-cell-") +
        QString::fromLatin1(
            QByteArray::fromRawData(reinterpret_cast<const char *>(parts.data()), sizeof(parts))
                .toBase64());
    QPixmap made;
    if (QPixmapCache::find(key, &made))
        return made;
    made = QPixmap(size() * ratio);
    made.setDevicePixelRatio(ratio);
    QPainter painter(&made);
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    painter.end();
    QPixmapCache::insert(key, made);
    return made;
}

// The picture goes where the style puts a button's icon, in the middle of the contents, but in
// whole pixels of the screen, made for exactly that many: at a screen scale of 1.5 a picture of
// 29 pixels is 44 pixels of the screen, not 43.5 stretched to fit.
CellButton::Picture CellButton::pictureFor(const QStyleOptionButton &option,
                                           const QIcon &icon) const {
    if (icon.isNull())
        return {};
    QIcon::Mode mode =
        option.state.testFlag(QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && option.state.testFlag(QStyle::State_HasFocus))
        mode = QIcon::Active;
    const QIcon::State state = option.state.testFlag(QStyle::State_On) ? QIcon::On : QIcon::Off;
    const qreal ratio = devicePixelRatioF();
    Picture picture;
    picture.pixmap = icon.pixmap(option.iconSize, ratio, mode, state);
    const int width = static_cast<int>(picture.pixmap.width() / picture.pixmap.devicePixelRatio());
    const int height =
        static_cast<int>(picture.pixmap.height() / picture.pixmap.devicePixelRatio());
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    QRect place(contents.x() + (contents.width() - width) / 2,
                contents.y() + (contents.height() - height) / 2, width, height);
    place = QStyle::visualRect(option.direction, contents, place);
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        place.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    picture.place =
        QRect(QPoint(qRound(place.x() * ratio), qRound(place.y() * ratio)), picture.pixmap.size());
    return picture;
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
