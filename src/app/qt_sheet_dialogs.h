#pragma once
// The questions of printing as the desktop asks them: a small dialog for the steps of the strip,
// the system's print dialog and the desktop's file dialog.

#include <QCoreApplication>

#include "app/sheet_dialogs.h"

namespace tavimo {

class QtSheetDialogs final : public SheetDialogs {
    Q_DECLARE_TR_FUNCTIONS(QtSheetDialogs)

public:
    std::optional<int> askSteps(QWidget *parent, const QString &title, int steps) override;
    bool askPrinter(QWidget *parent, QPrinter &printer) override;
    QString askPdfFile(QWidget *parent, const QString &suggested) override;
};

}  // namespace tavimo
