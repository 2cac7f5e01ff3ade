#include "controls/cell_stroke.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tavimo {

namespace {

// The cells on the straight line from `from` to `to` (column, row), in order, `from` left out:
// Bresenham's line, so that a diagonal move takes the diagonal cells.
std::vector<QPoint> cellsOnLine(QPoint from, QPoint to) {
    std::vector<QPoint> line;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    while (at != to) {
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
        line.push_back(at);
    }
    return line;
}

// Which cell a coordinate falls in, counted from the grid's first cell; negative before it.
int cellOfCoordinate(int offset, int pitch) {
    return static_cast<int>(std::floor(static_cast<double>(offset) / pitch));
}

}  // namespace

CellStroke::CellStroke(Document &document, std::vector<QAbstractButton *> cells, int columns,
                       const QString &name, Click click, CellOf cellOf)
    : QObject(cells.front()->parent()),
      document_(document),
      cells_(std::move(cells)),
      columns_(columns),
      name_(name),
      click_(std::move(click)),
      cellOf_(std::move(cellOf)) {
    for (QAbstractButton *cell : cells_)
        cell->installEventFilter(this);
    connect(&document_, &Document::liveEditFinished, this, &CellStroke::onLiveEditFinished);
}

void CellStroke::end() {
    if (phase_ != Phase::Drawing)
        return;
    phase_ = Phase::Ended;
    if (std::exchange(liveEditOpen_, false))
        document_.finishLiveEdit();
}

bool CellStroke::eventFilter(QObject *watched, QEvent *event) {
    const int cell = indexOf(watched);
    if (cell < 0)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A resting cell gets the mouse too, but only to refuse it.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
                cells_[cell]->isEnabled())
                press(cell);
            return false;
        case QEvent::MouseMove: {
            if (cell != first_ || phase_ == Phase::Idle)
                return false;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release that never came, or a cell that came to rest meanwhile: no stroke.
            if (!mouse->buttons().testFlag(Qt::LeftButton) || !cells_[cell]->isEnabled()) {
                release();
                return false;
            }
            if (phase_ != Phase::Ended)
                follow(cells_[cell]->mapToParent(mouse->position().toPoint()));
            // The button of a stroke stays up, so that its release is no click.
            return phase_ != Phase::Pressed;
        }
        case QEvent::MouseButtonRelease:
            if (cell == first_ && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                release();
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            if (isDrawing() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                if (event->type() == QEvent::KeyPress)
                    end();
                event->accept();  // Escape ends the stroke, not whatever else it would do
                return true;
            }
            return false;
        case QEvent::FocusOut:
            if (cell == first_)
                end();
            return false;
        default:
            return false;
    }
}

void CellStroke::press(int cell) {
    end();
    phase_ = Phase::Pressed;
    first_ = cell;
    last_ = {cell % columns_, cell / columns_};
}

void CellStroke::follow(QPoint position) {
    const QPoint place = placeAt(position);
    if (place == last_)
        return;
    std::vector<int> passed;
    for (const QPoint at : cellsOnLine(last_, place))
        if (inGrid(at))
            passed.push_back(at.y() * columns_ + at.x());
    last_ = place;
    if (phase_ == Phase::Pressed) {
        bool leftFirst = false;
        for (const int cell : passed)
            leftFirst = leftFirst || cell != first_;
        if (!leftFirst)
            return;
        start();
    }
    for (const int cell : passed)
        paint(cell);
}

void CellStroke::release() {
    end();
    phase_ = Phase::Idle;
    first_ = -1;
}

void CellStroke::start() {
    phase_ = Phase::Drawing;
    cells_[first_]->setDown(false);
    // Opening the live edit finishes any other one first (a continuous run), as a click would.
    document_.startLiveEdit(name_);
    liveEditOpen_ = true;
    const int first = first_;
    document_.continueLiveEdit([this, first](EditableState &state) { click_(state, first); });
}

void CellStroke::paint(int cell) {
    if (!liveEditOpen_)
        return;
    const int first = first_;
    document_.continueLiveEdit([this, first, cell](EditableState &state) {
        cellOf_(state, cell) = cellOf_(state, first);
    });
}

// Another change of the document finished the stroke's edit: the stroke is over.
void CellStroke::onLiveEditFinished() {
    if (std::exchange(liveEditOpen_, false))
        end();
}

QPoint CellStroke::placeAt(QPoint position) const {
    const QRect first = cells_.front()->geometry();
    const int rows = static_cast<int>(cells_.size()) / columns_;
    const int pitchX = columns_ > 1 ? cells_[1]->x() - first.x() : first.width();
    const int pitchY = rows > 1 ? cells_[columns_]->y() - first.y() : first.height();
    QPoint place(cellOfCoordinate(position.x() - first.x(), pitchX),
                 cellOfCoordinate(position.y() - first.y(), pitchY));
    // The last cell of a row or column reaches a little past the pitch.
    const QRect last = cells_.back()->geometry();
    if (place.x() == columns_ && position.x() <= last.right())
        place.rx() = columns_ - 1;
    if (place.y() == rows && position.y() <= last.bottom())
        place.ry() = rows - 1;
    return place;
}

bool CellStroke::inGrid(QPoint place) const {
    const int rows = static_cast<int>(cells_.size()) / columns_;
    return place.x() >= 0 && place.x() < columns_ && place.y() >= 0 && place.y() < rows;
}

int CellStroke::indexOf(QObject *object) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] == object)
            return static_cast<int>(i);
    return -1;
}

}  // namespace tavimo
