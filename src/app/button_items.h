#pragma once
// Menu items that stand for buttons of the window, so that a button's key shows where users
// look for keys: the item carries the key, clicks its button when chosen, and rests while the
// button rests. The button's tooltip names the key too, in the language of the moment.

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QAction;
class QObject;

namespace tavimo {

// An item captioned caption and named objectName that stands for button, with key.
QAction *makeButtonItem(QAbstractButton &button, const QString &caption, const QString &objectName,
                        const QKeySequence &key, QObject *parent);

}  // namespace tavimo
