#include "app/recent_files_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

#include "controls/controls.h"

namespace tavimo {

namespace {

// The folder of file, as its parts from the root on.
QStringList folderParts(const QString &file) {
    return QFileInfo(file).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The last count parts of a folder (all of them when it has no more).
QStringList lastParts(const QStringList &parts, qsizetype count) {
    return parts.mid(std::max<qsizetype>(0, parts.size() - count));
}

// The shortest end of file's folder that the folder of none of others ends in, or the whole
// folder when only that tells them apart.
QString distinguishingFolder(const QString &file, const QStringList &others) {
    const QStringList parts = folderParts(file);
    for (qsizetype count = 1; count < parts.size(); ++count) {
        const QStringList end = lastParts(parts, count);
        const bool unique = std::none_of(others.begin(), others.end(), [&](const QString &other) {
            return lastParts(folderParts(other), count) == end;
        });
        if (unique)
            return QDir::toNativeSeparators(end.join(QLatin1Char('/')));
    }
    return QDir::toNativeSeparators(QFileInfo(file).absolutePath());
}

// text as a menu shows it: '&' marks no mnemonic.
QString literal(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

QStringList recentFileCaptions(const QStringList &files) {
    QStringList captions;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        QStringList namesakes;
        for (const QString &other : files)
            if (other != files[i] && QFileInfo(other).fileName() == name)
                namesakes << other;
        const QString shown =
            namesakes.isEmpty()
                ? literal(name)
                : RecentFilesMenu::tr("%1 — %2").arg(
                      literal(name), literal(distinguishingFolder(files[i], namesakes)));
        captions << QStringLiteral("&%1 %2").arg(i + 1).arg(shown);
    }
    return captions;
}

RecentFilesMenu::RecentFilesMenu(QMenu &menu, Preferences &preferences, Handler open,
                                 Handler showMessage)
    : QObject(&menu),
      preferences_(preferences),
      open_(std::move(open)),
      showMessage_(std::move(showMessage)),
      submenu_(menu.addMenu(QString())) {
    submenu_->setObjectName(QStringLiteral("recentFiles"));
    retranslate();
}

void RecentFilesMenu::retranslate() {
    submenu_->setTitle(tr("最近使ったファイル(&R)"));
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

// One item a file, the full path in its tooltip.
void RecentFilesMenu::rebuild() {
    submenu_->clear();
    const QStringList files = preferences_.recentFiles();
    const QStringList captions = recentFileCaptions(files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString file = files[i];
        QAction *item = submenu_->addAction(captions[i]);
        item->setObjectName(memberName("recentFile", int(i) + 1));
        item->setToolTip(file);
        connect(item, &QAction::triggered, this, [this, file] { choose(file); });
    }
    submenu_->setToolTipsVisible(true);
    submenu_->setEnabled(!files.isEmpty());
}

}  // namespace tavimo
