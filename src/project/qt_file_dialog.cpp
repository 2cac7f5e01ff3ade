#include "project/qt_file_dialog.h"

#include <QApplication>

namespace tavimo {

QFileDialog::Options QtFileDialog::options() {
    return QFileDialog::HideNameFilterDetails;
}

QString QtFileDialog::askOpen(const QString &filter) {
    return remember(QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("開く"),
                                                 lastChosen_, filter, nullptr, options()));
}

QString QtFileDialog::askSave(const QString &filter) {
    return remember(QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                                 tr("名前をつけて保存"), lastChosen_, filter,
                                                 nullptr, options()));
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
