/*
 * Sets one widget style, Fusion, for the whole application and a nine-point font, trying the named
 * families in order before falling back to a generic sans-serif.
 */
#include "controls/look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace tavimo {

void applyLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(
        QFont(QStringList{QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                          QStringLiteral("sans-serif")},
              9));
}

}  // namespace tavimo
