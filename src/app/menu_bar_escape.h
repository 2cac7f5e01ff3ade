#pragma once
// Escape while the menu bar holds the keyboard. A menu closed with Escape leaves its title
// highlighted, and the menu bar keeps the keyboard until the next Escape (as after Alt alone);
// until then it claims Escape for itself, before any key of the window is looked at. The item
// that has Escape at the moment (stopping a run, a search or the link) would therefore wait for
// a third press. This watcher hands that Escape to the item as well: one press stops what runs
// and leaves the menu bar.

#include <QObject>

class QAction;
class QMainWindow;

namespace tavimo {

class MenuBarEscape final : public QObject {
public:
    // Watches the menu bar of window, whose items it triggers.
    explicit MenuBarEscape(QMainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window's item that Escape triggers now; none while nothing runs.
    QAction *escapeItem() const;

    QMainWindow &window_;
};

}  // namespace tavimo
