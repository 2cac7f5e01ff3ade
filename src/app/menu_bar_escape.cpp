#include "app/menu_bar_escape.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace tavimo {

MenuBarEscape::MenuBarEscape(QMainWindow &window) : QObject(&window), window_(window) {
    window.menuBar()->installEventFilter(this);
}

// Before a key press, the widget with the focus may claim the key for itself; the menu bar
// claims Escape while one of its titles is highlighted.
bool MenuBarEscape::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *bar = qobject_cast<QMenuBar *>(watched);
    if (bar == nullptr || bar->activeAction() == nullptr || !key->matches(QKeySequence::Cancel))
        return false;
    if (QAction *item = escapeItem())
        item->trigger();
    return false;  // the menu bar still takes the key, and lets go of the keyboard
}

QAction *MenuBarEscape::escapeItem() const {
    const QKeySequence escape(Qt::Key_Escape);
    for (QAction *action : window_.findChildren<QAction *>())
        if (action->isEnabled() && action->shortcuts().contains(escape))
            return action;
    return nullptr;
}

}  // namespace tavimo
