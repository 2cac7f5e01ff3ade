#pragma once
// Which lamp the panel "説明" explains: the one under the pointer, until a click with Alt held,
// or the keyboard focus moving onto a lamp, fixes one. Hovering then changes nothing until the
// fixed lamp is let go. A click with Alt held only chooses: it does not switch the lamp.

#include <QObject>
#include <vector>

class QAbstractButton;

namespace tavimo {

class CellChooser final : public QObject {
    Q_OBJECT

public:
    // Watches the board's cell buttons, cell n at index n.
    CellChooser(std::vector<QAbstractButton *> cells, QObject *parent);

    // The cell chosen, 0..63; -1 while none has been.
    int cell() const { return cell_; }
    bool isFixed() const { return fixed_; }
    // Fixes cell n.
    void fix(int n);
    // Lets the fixed cell go: the pointer chooses again.
    void letGo();

signals:
    // The cell chosen, or whether it is fixed, changed.
    void chosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexOf(QObject *object) const;
    void hover(int n);

    std::vector<QAbstractButton *> cells_;
    int cell_ = -1;
    bool fixed_ = false;
};

}  // namespace tavimo
