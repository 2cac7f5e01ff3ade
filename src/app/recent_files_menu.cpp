#include "app/recent_files_menu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "controls/controls.h"

namespace tavimo {

RecentFilesMenu::RecentFilesMenu(QMenu &menu, Preferences &preferences, Handler open,
                                 Handler showMessage)
    : QObject(&menu),
      preferences_(preferences),
      open_(std::move(open)),
      showMessage_(std::move(showMessage)),
      submenu_(menu.addMenu(tr("最近使ったファイル(&R)"))) {
    submenu_->setObjectName(QStringLiteral("recentFiles"));
    rebuild();
}

void RecentFilesMenu::add(const QString &fileName) {
    preferences_.addRecentFile(fileName);
    rebuild();
}

void RecentFilesMenu::choose(const QString &fileName) {
    if (!QFileInfo::exists(fileName)) {
        preferences_.removeRecentFile(fileName);
        rebuild();
        showMessage_(tr("「%1」が見つからないので、最近使ったファイルから外しました。")
                         .arg(QFileInfo(fileName).fileName()));
        return;
    }
    open_(fileName);
}

// One item a file, "&1 name" to "&8 name", the full path in its tooltip.
void RecentFilesMenu::rebuild() {
    submenu_->clear();
    const QStringList files = preferences_.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        QString name = QFileInfo(file).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = submenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setObjectName(memberName("recentFile", i + 1));
        item->setToolTip(file);
        connect(item, &QAction::triggered, this, [this, file] { choose(file); });
    }
    submenu_->setToolTipsVisible(true);
    submenu_->setEnabled(!files.isEmpty());
}

}  // namespace tavimo
