#pragma once
// The desktop's dialogs of pattern travel, opened over the active window: the file dialog of an
// import (pattern files first, all files second) and of an export (a filter for each type, in
// the order of kExportFormats), the options of an export, the question before a file is
// replaced, and the progress of a long export with a button that stops it.

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>

#include "app/pattern_dialogs.h"

namespace tavimo {

class QtPatternDialogs final : public PatternDialogs {
    Q_DECLARE_TR_FUNCTIONS(QtPatternDialogs)

public:
    ~QtPatternDialogs() override;

    // The filters of an import: pattern files, then all files.
    static QStringList importFilters();
    // The filters of an export, one for each type in the order of kExportFormats.
    static QStringList exportFilters();
    // The type whose filter is selected in dialog.
    static ExportFormat chosenFormat(const QFileDialog &dialog);
    // Makes dialog ask for a file to export to, showing start first: its folder (or the folder
    // last used when it has none), its name and its type.
    void setUpExport(QFileDialog &dialog, const ExportChoice &start) const;

    QString askImport() override;
    ExportChoice askExport(const ExportChoice &start) override;
    std::optional<ExportOptions> askOptions(const ExportOffer &offer,
                                            const ExportOptions &start) override;
    bool mayReplace(const QString &name) override;
    void startIn(const QString &folder) override { lastChosen_ = folder; }
    void startProgress(int frames, std::function<void()> cancel) override;
    void showProgress(int done, int frames) override;
    void endProgress() override;

private:
    QString remember(const QString &chosen);

    QString lastChosen_;  // where the next showing starts: a file or a folder
    QPointer<QProgressDialog> progress_;
};

}  // namespace tavimo
