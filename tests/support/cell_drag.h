#pragma once
// Drags the mouse over a grid of cell buttons as a user would: through the window, so that the
// pressed button holds the mouse as it does on screen and gets every move and the release
// wherever they happen. A script is a list of steps separated by spaces:
//
//   p<c>,<r>  press on the middle of the cell at column c, row r
//   m<c>,<r>  move there               r<c>,<r>  release there
//   esc       Escape                   blur      the focus goes to another control
//   next      Ctrl+PgDn
//
// Columns and rows may lie outside the grid: the positions run on a cell pitch at a time.

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tavimo::test {

class CellDrag {
public:
    // The grid whose cell (0, 0) is first, (1, 0) right and (0, 1) below.
    CellDrag(QWidget *first, QWidget *right, QWidget *below)
        : first_(first), pitch_(right->x() - first->x(), below->y() - first->y()) {}

    // Plays script; a "blur" step gives the focus to elsewhere.
    void play(const QString &script, QWidget *elsewhere = nullptr) const {
        static const QRegularExpression step(QStringLiteral("^([pmr])(-?\\d+),(-?\\d+)$"));
        QWindow *window = first_->window()->windowHandle();
        for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word == QLatin1String("esc")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else if (word == QLatin1String("next")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
            } else if (word == QLatin1String("blur")) {
                elsewhere->setFocus(Qt::OtherFocusReason);
            } else {
                const QRegularExpressionMatch match = step.match(word);
                if (!match.hasMatch())
                    qFatal("no drag step %s", qPrintable(word));
                const QPoint where = at(match.captured(2).toInt(), match.captured(3).toInt());
                const QChar kind = match.captured(1).front();
                if (kind == QLatin1Char('p'))
                    QTest::mousePress(window, Qt::LeftButton, {}, where);
                else if (kind == QLatin1Char('m'))
                    QTest::mouseMove(window, where);
                else
                    QTest::mouseRelease(window, Qt::LeftButton, {}, where);
            }
        }
    }

    // The middle of the cell at column c, row r, in the window.
    QPoint at(int c, int r) const {
        return first_->mapTo(first_->window(), first_->rect().center()) +
               QPoint(c * pitch_.x(), r * pitch_.y());
    }

private:
    QWidget *first_;
    QPoint pitch_;
};

}  // namespace tavimo::test
