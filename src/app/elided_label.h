#pragma once
// A one-line label of the status bar that gives way when the bar is short of room: it shows
// its text whole while it fits, and otherwise shortened with "…" (hovering shows the whole
// text, unless the label has a tooltip of its own), so that the labels beside it keep theirs.

#include <QLabel>

namespace tavimo {

class ElidedLabel final : public QLabel {
    Q_OBJECT

public:
    // Shortens at the end, or in the middle with Qt::ElideMiddle.
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);

    // The text as shown at the label's present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode mode_;
};

}  // namespace tavimo
