#pragma once
// Drawing by dragging over a grid of cell buttons, as paint programs do. A press on a cell and
// a move onto another starts a stroke: the first cell changes as a click would change it, and
// every cell the pointer passes takes the value the first cell took, the line between two far
// apart positions filled in so that a quick move skips none. The changes show as they come and
// become one undo step when the button is released. A press and release on one cell stays the
// button's own click.
//
// The stroke also ends, as done so far, on Escape, when the cell loses the focus, and when
// another change of the document finishes it first.

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "model/document.h"

class QAbstractButton;

namespace tavimo {

class CellStroke final : public QObject {
    Q_OBJECT

public:
    // Cell n of what the grid shows, in a state of the document.
    using CellOf = std::function<Value &(EditableState &, int n)>;
    // The change that a click on cell n makes to a state of the document.
    using Click = std::function<void(EditableState &, int n)>;

    // Lets the user draw on cells, laid out row by row in `columns` columns on one parent. A
    // stroke becomes one undo step called name, as a click's edit is called.
    CellStroke(Document &document, std::vector<QAbstractButton *> cells, int columns,
               const QString &name, Click click, CellOf cellOf);

    // Whether a stroke is being drawn now.
    bool isDrawing() const { return phase_ == Phase::Drawing; }
    // Ends the stroke under way as done so far; the rest of the press draws nothing.
    void end();
    // Calls the undo steps of the strokes to come name (in another language, say).
    void setName(const QString &name) { name_ = name; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Phase {
        Idle,     // no press on a cell
        Pressed,  // a press that has not left its cell: still a click
        Drawing,  // a stroke
        Ended,    // a stroke ended before the release; the release does nothing
    };

    void press(int cell);
    // Follows the pointer to `position` on the cells' parent.
    void follow(QPoint position);
    void release();
    void start();
    void paint(int cell);
    void onLiveEditFinished();

    // Column and row of the cell at position on the cells' parent; outside the grid they run
    // on beyond it, one cell pitch at a time.
    QPoint placeAt(QPoint position) const;
    bool inGrid(QPoint place) const;
    int indexOf(QObject *object) const;

    Document &document_;
    std::vector<QAbstractButton *> cells_;
    int columns_ = 1;
    QString name_;
    Click click_;
    CellOf cellOf_;
    Phase phase_ = Phase::Idle;
    int first_ = -1;             // the pressed cell
    QPoint last_;                // where the pointer was, as column and row
    bool liveEditOpen_ = false;  // the document's live edit is this stroke's
};

}  // namespace tavimo
