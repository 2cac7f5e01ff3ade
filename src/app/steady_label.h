#pragma once
// A label of the status bar whose text changes at every step of a run ("12 手目"): it keeps
// the width of the widest text it has shown, so that a new text of no greater width repaints
// the label alone instead of laying out the whole bar again. A change of font or language
// measures anew.

#include <QLabel>

namespace tavimo {

class SteadyLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows text, widening the label only when text needs more room than it has.
    void setSteadyText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
};

}  // namespace tavimo
