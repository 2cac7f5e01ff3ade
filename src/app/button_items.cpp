#include "app/button_items.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>

namespace tavimo {

namespace {

struct ButtonItems {
    Q_DECLARE_TR_FUNCTIONS(ButtonItems)
};

// The button's tooltip: its caption and the key.
void nameKey(QAbstractButton &button, const QKeySequence &key) {
    button.setToolTip(
        ButtonItems::tr("%1 (%2)").arg(button.text(), key.toString(QKeySequence::NativeText)));
}

// Keeps an item usable exactly while its button is: whatever rests the button (its own
// setting or its container's) rests the item. After a change of language, the button's tooltip
// takes its new caption, which the button's container, hearing of the change first, has given it.
class ButtonFollower final : public QObject {
public:
    ButtonFollower(QAbstractButton &button, QAction &item, const QKeySequence &key)
        : QObject(&item), item_(item), key_(key) {
        button.installEventFilter(this);
        item_.setEnabled(button.isEnabled());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::EnabledChange)
            item_.setEnabled(static_cast<QWidget *>(watched)->isEnabled());
        else if (event->type() == QEvent::LanguageChange)
            nameKey(*static_cast<QAbstractButton *>(watched), key_);
        return false;
    }

private:
    QAction &item_;
    QKeySequence key_;
};

}  // namespace

QAction *makeButtonItem(QAbstractButton &button, const QString &caption, const QString &objectName,
                        const QKeySequence &key, QObject *parent) {
    auto *item = new QAction(caption, parent);
    item->setObjectName(objectName);
    item->setShortcut(key);
    QObject::connect(item, &QAction::triggered, &button, &QAbstractButton::click);
    new ButtonFollower(button, *item, key);
    nameKey(button, key);
    return item;
}

}  // namespace tavimo
