/*
 * Draws the cell marks in the cell rectangle's logical pixels. Predicted is a 13-pixel disc
 * centred in the cell. Every other mark is a 13-pixel badge disc in the top-right corner with a
 * glyph on it. Each disc is three stacked ellipses: white, black one pixel in, and the fill two
 * pixels in. The discs are drawn without antialiasing so that the rims stay whole pixels; only the
 * glyph is antialiased.
 */
#include "controls/cell_marks.h"

#include <QPainter>
#include <QPainterPath>

#include "controls/cell_button.h"

namespace tavimo {

namespace {

constexpr int kBadge = 13;  // the corner badge's width and height, rims included
constexpr int kDot = 13;    // the dot's width and height, rims included

struct MarkColours {
    QColor fill;
    QColor glyph;
};

// None gets default colours; paintCellMark returns before asking for them.
MarkColours coloursOf(CellMark mark) {
    switch (mark) {
        case CellMark::TurnedOn:
            return {QColor(255, 214, 0), Qt::black};
        case CellMark::TurnedOff:
            return {QColor(30, 80, 200), Qt::white};
        case CellMark::Predicted:
            return {QColor(0, 200, 230), Qt::black};
        case CellMark::Right:
            return {QColor(40, 200, 60), Qt::black};
        case CellMark::Missed:
            return {QColor(255, 140, 0), Qt::black};
        case CellMark::Wrong:
            return {QColor(210, 30, 30), Qt::white};
        case CellMark::None:
            break;
    }
    return {};
}

// A disc in place with a white outer rim and a black inner rim, one pixel each.
void paintDisc(QPainter &painter, const QRectF &place, const QColor &fill) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(place);
    painter.setBrush(Qt::black);
    painter.drawEllipse(place.adjusted(1, 1, -1, -1));
    painter.setBrush(fill);
    painter.drawEllipse(place.adjusted(2, 2, -2, -2));
}

// The glyph of mark, drawn in the middle of the badge place.
void paintGlyph(QPainter &painter, const QRectF &place, CellMark mark, const QColor &colour) {
    const QPointF c = place.center();
    // With a 13-pixel badge, r is 13 / 2 - 4 = 2.5. Each glyph therefore spans 5 pixels inside the
    // 9-pixel fill.
    const qreal r = place.width() / 2 - 4;  // inside the rims
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    switch (mark) {
        case CellMark::TurnedOn:
            painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
            break;
        case CellMark::TurnedOff:
            painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            break;
        case CellMark::Right: {
            QPainterPath tick;
            tick.moveTo(c.x() - r, c.y());
            // A short stroke down to the lower point, then a long one up to the right.
            tick.lineTo(c.x() - r / 3, c.y() + r * 2 / 3);
            tick.lineTo(c.x() + r, c.y() - r * 2 / 3);
            painter.drawPath(tick);
            break;
        }
        case CellMark::Missed:
            // The ring uses a thinner pen than the other glyphs.
            painter.setPen(QPen(colour, 1.5));
            painter.drawEllipse(c, r, r);
            break;
        case CellMark::Wrong:
            painter.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
            painter.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
            break;
        // Predicted has no glyph: the disc alone is the mark.
        case CellMark::Predicted:
        case CellMark::None:
            break;
    }
}

}  // namespace

void paintCellMark(QPainter &painter, const QRect &cell, CellMark mark) {
    if (mark == CellMark::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const MarkColours colours = coloursOf(mark);
    if (mark == CellMark::Predicted) {
        // kDot / 2 is the integer 6, so the dot runs from 6 pixels before the centre to 7 after
        // it.
        const QRectF dot(cell.center().x() - kDot / 2, cell.center().y() - kDot / 2, kDot, kDot);
        paintDisc(painter, dot, colours.fill);
    } else {
        // Twice the band width, so the badge clears both bands of the focus ring at 100 %.
        const int inset = 2 * CellButton::kRingBand;
        // For example, on a cell 40 pixels wide, right() is 39 and the badge starts at 40 - 4 - 13
        // = 23. It ends 4 pixels short of the edge, and its top is 4 pixels down.
        const QRectF badge(cell.right() + 1 - inset - kBadge, cell.top() + inset, kBadge, kBadge);
        paintDisc(painter, badge, colours.fill);
        // Switched on only after the disc, so that the glyph's diagonals and curves are smoothed.
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintGlyph(painter, badge, mark, colours.glyph);
    }
    painter.restore();
}

}  // namespace tavimo
