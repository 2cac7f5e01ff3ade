/*
 * Makes the pixmaps of one cell picture on demand. paint and pixmap both go through scaledPixmap.
 * scaledPixmap sizes the picture with shownSize and builds the normal-mode image with normalImage.
 * It makes other modes through the application style and keeps each result in made_, keyed by
 * size, mode and scale. The picture's scale follows the asked width over designedSize_: a 29-pixel
 * picture designed at 29 and asked for at 44 pixels comes out 44.
 */
#include "controls/cell_icon_engine.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "controls/lamp_art.h"

namespace tavimo {

namespace {

// More sizes than a window shows at once (two screens, a zoom changing) are not kept.
constexpr std::size_t kMostKeptPixmaps = 24;

}  // namespace

CellIconEngine::CellIconEngine(CellPicture kind, QImage picture, QSize designedSize)
    : kind_(kind), picture_(std::move(picture)), designedSize_(designedSize) {}

void CellIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state) {
    // Without a device, the pixmap is made at scale 1.
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
    // The rectangle's size in device pixels, which the picture is made for exactly.
    const QSize pixels(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    QPixmap shown = scaledPixmap(pixels, mode, state, ratio);
    shown.setDevicePixelRatio(ratio);
    // The picture may be smaller than the rectangle when the aspect ratios differ; it is centred
    // in the leftover space.
    const QSizeF logical = shown.deviceIndependentSize();
    painter->drawPixmap(QPointF(rect.x() + (rect.width() - logical.width()) / 2,
                                rect.y() + (rect.height() - logical.height()) / 2),
                        shown);
}

QSize CellIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State) {
    return shownSize(size);
}

QPixmap CellIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) {
    // Plain pixmap requests are treated as a scale of 1.
    return scaledPixmap(size, mode, state, 1.0);
}

// size is in the screen's own pixels: the picture is made for exactly that many.
QPixmap CellIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State,
                                     qreal scale) {
    const QSize shown = shownSize(size);
    // Empty when there is no designed size or no picture, so nothing is drawn.
    if (shown.isEmpty())
        return {};
    // Kept with the screen's scale that asked for it, so that handing it out copies no pixels.
    const auto key = std::make_tuple(shown.width(), shown.height(), static_cast<int>(mode), scale);
    if (const auto found = made_.find(key); found != made_.end())
        return found->second;
    QPixmap made = QPixmap::fromImage(normalImage(shown));
    // Other modes (a rested cell, say) as the style makes them from any picture.
    if (mode != QIcon::Normal)
        if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, made, &option);
            if (!generated.isNull())
                made = generated;
        }
    made.setDevicePixelRatio(scale);
    // The cache is emptied whole once it holds 24 entries, rather than trimmed one entry at a
    // time.
    if (made_.size() >= kMostKeptPixmaps)
        made_.clear();
    made_.emplace(key, made);
    return made;
}

QIconEngine *CellIconEngine::clone() const {
    // The clone starts with an empty cache and an unknown drawn look.
    return new CellIconEngine(kind_, picture_, designedSize_);
}

QString CellIconEngine::key() const {
    return QStringLiteral("tavimo-cell");
}

QSize CellIconEngine::shownSize(const QSize &size) const {
    if (designedSize_.isEmpty() || picture_.isNull())
        return {};
    const double zoom = static_cast<double>(size.width()) / designedSize_.width();
    QSize shown(qRound(picture_.width() * zoom), qRound(picture_.height() * zoom));
    // For example, with picture and design both 29x29, a request of 40x30 gives 40x40 at first.
    // That is too tall, so the picture is fitted to 30x30 with its aspect kept.
    if (shown.width() > size.width() || shown.height() > size.height())
        shown = picture_.size().scaled(size, Qt::KeepAspectRatio);
    return shown;
}

QImage CellIconEngine::normalImage(const QSize &size) {
    if (size == picture_.size())
        return picture_;
    // Only square sizes are drawn anew; other sizes are scaled.
    if (size.width() == size.height() && isDrawnLook())
        return drawLamp(kind_, size.width());
    return picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool CellIconEngine::isDrawnLook() {
    // Compared in RGB32 so that the file's pixel format does not matter. The answer is worked out
    // once and kept.
    if (!drawnLook_)
        drawnLook_ = picture_.size() == QSize(kLampSide, kLampSide) &&
                     picture_.convertToFormat(QImage::Format_RGB32) == drawLamp(kind_, kLampSide);
    return *drawnLook_;
}

}  // namespace tavimo
