/*
 * Draws the cells around a board position as a square grid of lamp pictures, kPatternSide on a
 * side. The centre is framed solid, and cells that wrapped across the board's edge are framed
 * dashed. showAround takes the neighbour cells from the board and repaints only when they differ
 * from those already shown; clear blanks the view. retranslate turns the same cells into the
 * tooltip and the accessible description, one line per cell.
 */
#include "explain/neighbourhood_view.h"

#include <QEvent>
#include <QPainter>

namespace tavimo {

namespace {

constexpr int kGap = 6;     // between two lamps, room for their frames
constexpr int kMargin = 3;  // around the lamps

// A frame two pixels wide just outside rect: black inside white, or black dashes on white.
void drawFrame(QPainter &painter, const QRect &rect, bool dashed) {
    // The uneven adjustment gives two rings one and two pixels outside the rectangle on every
    // side, since drawRect with a one-pixel pen reaches one pixel past the right and bottom edges.
    const QRect outer = rect.adjusted(-2, -2, 1, 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(outer);
    // A dashed frame first draws both rings white, then dashes black over them, so the gaps
    // between the dashes show white.
    if (dashed) {
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(outer);
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    } else {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }
}

}  // namespace

NeighbourhoodView::NeighbourhoodView(const CellPictures &pictures, QWidget *parent)
    : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("neighbourhood"));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // It paints every pixel, so that its redraw at each step leaves the panel around it be.
    setAttribute(Qt::WA_OpaquePaintEvent);
    retranslate();
}

void NeighbourhoodView::showAround(const Board &board, int x, int y) {
    const std::array<NeighbourCell, kPatternCells> cells = neighbourCells(board, x, y);
    // The tooltip rebuild and the repaint happen only when the shown cells change, so callers can
    // call this on every refresh.
    if (shown_ && cells == cells_)
        return;
    cells_ = cells;
    shown_ = true;
    retranslate();
    update();
}

void NeighbourhoodView::clear() {
    shown_ = false;
    retranslate();
    update();
}

QSize NeighbourhoodView::sizeHint() const {
    const QSize lamp = pictures_.size();
    // The size holds kPatternSide lamps, the gaps between them and a margin on each side; with a
    // side of 3 and lamps 16 pixels wide, that is 6 + 48 + 12 = 66.
    return {2 * kMargin + kPatternSide * lamp.width() + (kPatternSide - 1) * kGap,
            2 * kMargin + kPatternSide * lamp.height() + (kPatternSide - 1) * kGap};
}

QRect NeighbourhoodView::placeOf(int k) const {
    const QSize lamp = pictures_.size();
    const int c = k % kPatternSide;
    const int r = k / kPatternSide;
    // Cell k is laid out row by row, at column k % kPatternSide and row k / kPatternSide, each
    // step being one lamp plus kGap.
    return {kMargin + c * (lamp.width() + kGap), kMargin + r * (lamp.height() + kGap), lamp.width(),
            lamp.height()};
}

void NeighbourhoodView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The whole background is filled first, because WA_OpaquePaintEvent leaves no earlier contents
    // to rely on.
    painter.fillRect(rect(), palette().window());
    if (!shown_)
        return;
    for (int k = 0; k < kPatternCells; ++k) {
        const QRect place = placeOf(k);
        pictures_.icon(CellPictures::forBoard(cells_[k].value)).paint(&painter, place);
        // The middle index, kPatternCells / 2, is the cell being explained; it gets the solid
        // frame and never the dashed one.
        if (k == kPatternCells / 2)
            drawFrame(painter, place, false);
        else if (cells_[k].wrapped)
            drawFrame(painter, place, true);
    }
}

void NeighbourhoodView::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void NeighbourhoodView::retranslate() {
    setAccessibleName(tr("となりのマス"));
    // With nothing shown, the description and the tooltip are cleared so that stale cells are not
    // read out.
    if (!shown_) {
        setAccessibleDescription(QString());
        setToolTip(QString());
        return;
    }
    QStringList lines;
    for (const NeighbourCell &cell : cells_) {
        const QString lamp = cell.value != 0 ? tr("(%1, %2) ON").arg(cell.x).arg(cell.y)
                                             : tr("(%1, %2) OFF").arg(cell.x).arg(cell.y);
        lines << (cell.wrapped ? tr("%1（反対側の端から）").arg(lamp) : lamp);
    }
    const QString description = lines.join(QLatin1Char('\n'));
    setAccessibleDescription(description);
    setToolTip(description);
}

}  // namespace tavimo
