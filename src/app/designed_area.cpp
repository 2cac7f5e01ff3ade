#include "app/designed_area.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "controls/zoom.h"

namespace tavimo {

namespace {

// The plain colour around the designed area at full screen.
const QColor kStageColour{0, 0, 0};

}  // namespace

DesignedArea::DesignedArea(QWidget *parent)
    : QWidget(parent), background_(QStringLiteral(":/background.bmp")) {
    setFixedSize(kDesignedClientSize);
}

void DesignedArea::setZoom(int percent) {
    zoom_ = percent;
    setFixedSize(zoomed(kDesignedClientSize, percent));
    zoomDesignedArea(this, percent);
    update();
}

bool DesignedArea::event(QEvent *event) {
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LanguageChange) {
        // A caption's size at 100 % is where the sizes at other zooms start from.
        if (zoom_ != 100)
            zoomDesignedArea(this, 100);
        zoomDesignedArea(this, zoom_);
    }
    return done;
}

void DesignedArea::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), QColor(24, 48, 128));
        return;
    }
    // Whole screen pixels to a picture pixel keep its pixels square; between them, smoothing
    // spreads the picture evenly.
    const qreal pixels = zoom_ * devicePixelRatioF() / 100;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixels != std::floor(pixels));
    painter.drawPixmap(rect(), background_);
}

Stage::Stage(QWidget *parent) : QWidget(parent), area_(new DesignedArea(this)) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kStageColour);
    setPalette(palette);
    setFixedSize(area_->size());
}

void Stage::setZoom(int percent) {
    area_->setZoom(percent);
    if (filling_)
        placeArea();
    else
        setFixedSize(area_->size());
}

void Stage::setFilling(bool filling) {
    filling_ = filling;
    setAutoFillBackground(filling);
    if (filling) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(area_->size());
    }
    placeArea();
}

void Stage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeArea();
    if (filling_)
        emit roomChanged(event->size());
}

void Stage::placeArea() {
    area_->move(std::max(0, (width() - area_->width()) / 2),
                std::max(0, (height() - area_->height()) / 2));
}

}  // namespace tavimo
