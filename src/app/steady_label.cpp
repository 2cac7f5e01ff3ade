#include "app/steady_label.h"

#include <QEvent>
#include <algorithm>

namespace tavimo {

void SteadyLabel::setSteadyText(const QString &text) {
    if (text == this->text())
        return;
    if (text.size() > longest_)
        fitTo(text);
    setText(text);
}

// Fixed at the size of text with its digits as 0s, the widest of the digits in the fonts that
// set figures apart: a label of fixed size leaves its bar's layout alone when its text changes.
void SteadyLabel::fitTo(const QString &text) {
    QString widest = text;
    for (QChar &character : widest)
        if (character.isDigit())
            character = QLatin1Char('0');
    setText(widest);
    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), minimumWidth()), hint.height());
    longest_ = text.size();
}

void SteadyLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    // Free to follow its text until the next text is fitted, in the new font or language.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        longest_ = -1;
    }
}

}  // namespace tavimo
