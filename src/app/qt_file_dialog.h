#pragma once
// The file dialog of the desktop, opened over the active window. It offers project files first
// and all files second; Open starts at the file last chosen, Save at the name it is given or,
// without one, in the folder last used.

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include "project/file_dialog.h"

namespace tavimo {

class QtFileDialog final : public FileDialog {
    Q_DECLARE_TR_FUNCTIONS(QtFileDialog)

public:
    // The filters every showing offers, in the order of FileFilter.
    static QStringList filters();
    // The kind of file that the filter selected in dialog stands for.
    static FileFilter chosenFilter(const QFileDialog &dialog);
    // Makes dialog ask for a name to save under, showing start's name (or the folder last
    // used) and kind first.
    void setUpSave(QFileDialog &dialog, const SaveChoice &start) const;

    // The file the user chose to open, or empty on cancel.
    QString askOpen() override;
    // The name the user chose to save under and the kind chosen; an empty name on cancel.
    SaveChoice askSave(const SaveChoice &start) override;
    // Asks whether the existing file name may be replaced. True when it may.
    bool mayReplace(const QString &name) override;
    // Makes the next showing start in folder.
    void startIn(const QString &folder) override;

private:
    QString remember(const QString &chosen);

    QString lastChosen_;  // where the next showing starts: a file or a folder
};

}  // namespace tavimo
