#include "app/steady_label.h"

#include <QEvent>
#include <algorithm>

namespace tavimo {

void SteadyLabel::setSteadyText(const QString &text) {
    if (text == this->text())
        return;
    setText(text);
    fitToText();
}

// A label of fixed size leaves its bar's layout alone when its text changes; it is fixed anew
// only when the text grows wider than it is.
void SteadyLabel::fitToText() {
    const QSize hint = sizeHint();
    if (hint.width() > minimumWidth() || hint.height() != minimumHeight())
        setFixedSize(std::max(hint.width(), minimumWidth()), hint.height());
}

void SteadyLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        fitToText();
    }
}

}  // namespace tavimo
