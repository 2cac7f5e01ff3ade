#pragma once
// The icon of a cell picture, sharp at every size and screen scale. At the picture's own size it
// is the picture as read. At any other size, a picture that is the editor's own (the drawn look
// of lamp_art.h at its designed size) is drawn anew for that size, and any other picture (one
// that replaces it beside the program) is scaled without smoothing. Rested and other modes are
// made from that as the style makes them for any picture.

#include <QIconEngine>
#include <QImage>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "controls/cell_pictures.h"

namespace tavimo {

class CellIconEngine final : public QIconEngine {
public:
    // The icon of picture, read from a file, for a cell of the given kind; designedSize is the
    // size that the cells show pictures at on a 100 % window, from which others are scaled.
    CellIconEngine(CellPicture kind, QImage picture, QSize designedSize);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The size the picture takes within size (pixels): the picture's own size times the zoom
    // that size stands for, kept within size.
    QSize shownSize(const QSize &size) const;
    // The picture at size pixels, in the normal mode.
    QImage normalImage(const QSize &size);
    // Whether the picture is the editor's own drawn look (worked out once, when first needed).
    bool isDrawnLook();

    CellPicture kind_;
    QImage picture_;
    QSize designedSize_;
    std::optional<bool> drawnLook_;
    // Pixmaps made so far, by size, mode and screen scale; only a few are asked for at a time.
    std::map<std::tuple<int, int, int, qreal>, QPixmap> made_;
};

}  // namespace tavimo
