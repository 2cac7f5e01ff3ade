#include "app/qt_file_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace tavimo {

// Each filter is its caption followed by its pattern, which is kept out of the translation.
// All files match "*": "*.*" would hide every name without a dot.
QStringList QtFileDialog::filters() {
    return {tr("Tavimo プロジェクト") + QStringLiteral(" (*.tvm)"),
            tr("すべてのファイル") + QStringLiteral(" (*)")};
}

FileFilter QtFileDialog::chosenFilter(const QFileDialog &dialog) {
    return dialog.selectedNameFilter() == filters().at(int(FileFilter::AllFiles))
               ? FileFilter::AllFiles
               : FileFilter::Project;
}

void QtFileDialog::setUpSave(QFileDialog &dialog, const SaveChoice &start) const {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters());
    dialog.selectNameFilter(filters().at(int(start.filter)));
    if (start.name.isEmpty()) {
        const QFileInfo last(lastChosen_);
        if (!lastChosen_.isEmpty())
            dialog.setDirectory(last.isDir() ? lastChosen_ : last.absolutePath());
        return;
    }
    const QFileInfo file(start.name);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
}

QString QtFileDialog::askOpen() {
    return remember(QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("開く"),
                                                 lastChosen_, filters().join(u";;")));
}

SaveChoice QtFileDialog::askSave(const SaveChoice &start) {
    QFileDialog dialog(QApplication::activeWindow(), tr("名前をつけて保存"));
    setUpSave(dialog, start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {remember(dialog.selectedFiles().constFirst()), chosenFilter(dialog)};
}

bool QtFileDialog::mayReplace(const QString &name) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tavimo editer"),
                    tr("「%1」はすでにあります。置き換えますか？").arg(QFileInfo(name).fileName()),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("replacePrompt"));
    QPushButton *replace = box.addButton(tr("置き換える"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(tr("置き換えない"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

void QtFileDialog::startIn(const QString &folder) {
    lastChosen_ = folder;
}

QString QtFileDialog::remember(const QString &chosen) {
    if (!chosen.isEmpty())
        lastChosen_ = chosen;
    return chosen;
}

}  // namespace tavimo
