#pragma once
// "最近使ったファイル" in the file menu: the recent project files, most recent first. Choosing one
// opens it; one that is gone is taken off the list, and the message line says so.

#include <QObject>
#include <functional>

#include "app/preferences.h"

class QMenu;

namespace tavimo {

class RecentFilesMenu final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &)>;

    // Adds the submenu to menu. open opens a file; showMessage writes into the message line.
    RecentFilesMenu(QMenu &menu, Preferences &preferences, Handler open, Handler showMessage);

    // Puts fileName first, as after it was opened or saved.
    void add(const QString &fileName);

private:
    void choose(const QString &fileName);
    void rebuild();

    Preferences &preferences_;
    Handler open_;
    Handler showMessage_;
    QMenu *submenu_ = nullptr;
};

}  // namespace tavimo
