#pragma once
// The file dialog of the desktop, opened over the active window. It starts at the file last
// chosen in it.

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

#include "project/file_dialog.h"

namespace tavimo {

class QtFileDialog final : public FileDialog {
    Q_DECLARE_TR_FUNCTIONS(QtFileDialog)

public:
    // The options every showing uses: the filter list shows descriptions only.
    static QFileDialog::Options options();

    // The file the user chose to open with filter, or empty on cancel.
    QString askOpen(const QString &filter) override;
    // The name the user chose to save under with filter, or empty on cancel.
    QString askSave(const QString &filter) override;
    // Makes the next showing start in folder.
    void startIn(const QString &folder) override;

private:
    QString remember(const QString &chosen);

    QString lastChosen_;  // where the next showing starts: a file or a folder
};

}  // namespace tavimo
