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

// Keeps an item usable exactly while its button is: whatever rests the button (its own
// setting or its container's) rests the item.
class EnabledFollower final : public QObject {
public:
    EnabledFollower(QAbstractButton &button, QAction &item) : QObject(&item), item_(item) {
        button.installEventFilter(this);
        item_.setEnabled(button.isEnabled());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::EnabledChange)
            item_.setEnabled(static_cast<QWidget *>(watched)->isEnabled());
        return false;
    }

private:
    QAction &item_;
};

}  // namespace

QAction *makeButtonItem(QAbstractButton &button, const QString &caption, const QString &objectName,
                        const QKeySequence &key, QObject *parent) {
    auto *item = new QAction(caption, parent);
    item->setObjectName(objectName);
    item->setShortcut(key);
    QObject::connect(item, &QAction::triggered, &button, &QAbstractButton::click);
    new EnabledFollower(button, *item);
    button.setToolTip(
        ButtonItems::tr("%1 (%2)").arg(button.text(), key.toString(QKeySequence::NativeText)));
    return item;
}

}  // namespace tavimo
