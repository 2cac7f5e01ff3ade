#pragma once
// The room a caption has on its control, as the control draws it: beside the mark of an
// option, between the margins of a push button. Worked out here apart from the window's own
// fitting, so that the tests of captions check it rather than repeat it.

#include <QAbstractButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace tavimo::test {

inline int captionRoom(QAbstractButton *button) {
    if (qobject_cast<QRadioButton *>(button) != nullptr) {
        QStyleOptionButton look;
        look.initFrom(button);
        look.text = button->text();
        return button->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &look, button)
            .width();
    }
    return button->width() -
           2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
}

}  // namespace tavimo::test
