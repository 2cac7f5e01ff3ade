#pragma once
// "最近使ったファイル" in the file menu: the recent project files, most recent first. Choosing one
// opens it; one that is gone is taken off the list, and the message line says so. Files of the
// same name show as much of their folders as tells them apart.

#include <QObject>
#include <QStringList>
#include <functional>

#include "app/preferences.h"

class QMenu;

namespace tavimo {

// The menu captions of files, in order: "&1 name" and on, and for a name that two or more of
// them share, "&1 name — folder" with the shortest end of the folder that no other of them has.
QStringList recentFileCaptions(const QStringList &files);

class RecentFilesMenu final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &)>;

    // Adds the submenu to menu. open opens a file; showMessage writes into the message line.
    RecentFilesMenu(QMenu &menu, Preferences &preferences, Handler open, Handler showMessage);

    // Puts fileName first, as after it was opened or saved.
    void add(const QString &fileName);
    // Words the submenu and its items anew, in the application's language.
    void retranslate();

private:
    void choose(const QString &fileName);
    void rebuild();

    Preferences &preferences_;
    Handler open_;
    Handler showMessage_;
    QMenu *submenu_ = nullptr;
};

}  // namespace tavimo
