/*
 * Tracks the chosen board cell by filtering events on the cell buttons. Entering a cell chooses it
 * while none is fixed, and keyboard focus or an Alt+left press fixes it. letGo frees the fixed
 * cell. fix, letGo and hover emit chosen only when the cell or the fixed state actually changes.
 */
#include "explain/cell_chooser.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QMouseEvent>
#include <algorithm>

namespace tavimo {

namespace {

// Whether focus came from the keyboard (Tab, the arrow keys, a shortcut), not from a click, a
// menu closing or the window coming to the front.
bool fromKeyboard(Qt::FocusReason reason) {
    // Mouse, popup and active-window reasons are left out, so clicking a cell or returning to the
    // window does not fix a cell.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

}  // namespace

CellChooser::CellChooser(std::vector<QAbstractButton *> cells, QObject *parent)
    : QObject(parent), cells_(std::move(cells)) {
    for (QAbstractButton *cell : cells_)
        cell->installEventFilter(this);
}

void CellChooser::fix(int n) {
    // An out-of-range index is ignored, and so is fixing the cell that is already fixed, so no
    // needless chosen signal is sent.
    if (n < 0 || n >= static_cast<int>(cells_.size()) || (fixed_ && cell_ == n))
        return;
    cell_ = n;
    fixed_ = true;
    emit chosen();
}

void CellChooser::letGo() {
    if (!fixed_)
        return;
    fixed_ = false;
    emit chosen();
}

void CellChooser::hover(int n) {
    // While a cell is fixed, hovering changes nothing; entering the cell that is already chosen
    // emits nothing.
    if (fixed_ || cell_ == n)
        return;
    cell_ = n;
    emit chosen();
}

bool CellChooser::eventFilter(QObject *watched, QEvent *event) {
    const int n = indexOf(watched);
    if (n < 0)
        return false;
    switch (event->type()) {
        case QEvent::Enter:
            hover(n);
            return false;
        case QEvent::FocusIn:
            if (fromKeyboard(static_cast<QFocusEvent *>(event)->reason()))
                fix(n);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Without Alt, every mouse event passes through and the button behaves as usual.
            if (!mouse->modifiers().testFlag(Qt::AltModifier))
                return false;
            // Only the left press fixes the cell; releases and double-clicks with Alt are still
            // consumed so that the button never toggles.
            if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
                fix(n);
            return true;  // the lamp is chosen, not switched
        }
        default:
            return false;
    }
}

int CellChooser::indexOf(QObject *object) const {
    const auto found = std::find(cells_.begin(), cells_.end(), object);
    // An object that is not among the cells gives -1, and eventFilter passes its events through
    // untouched.
    return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
}

}  // namespace tavimo
