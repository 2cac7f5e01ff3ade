#pragma once
// A label of the status bar whose text changes at every step of a run ("12 手目"): it keeps
// the width that its longest text needs, with every digit as wide as a 0, so that a new text
// of no more characters repaints the label alone, neither measured nor laying out the whole
// bar again. After a change of font or language the next text is measured anew.

#include <QLabel>

namespace tavimo {

class SteadyLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows text, widening the label only when text is longer than any it has shown.
    void setSteadyText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitTo(const QString &text);

    qsizetype longest_ = -1;  // the characters of the longest text fitted, -1 for none
};

}  // namespace tavimo
