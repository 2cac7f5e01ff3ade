#pragma once
// The questions of printing for tests: each answered as the test set it beforehand, and what
// was asked recorded.

#include <QPrinter>
#include <QStringList>

#include "app/sheet_dialogs.h"

namespace tavimo::test {

class ScriptedSheetDialogs final : public SheetDialogs {
public:
    std::optional<int> askSteps(QWidget *, const QString &title, int steps) override {
        titles << title;
        shownSteps << steps;
        return steps_;
    }
    // Prints into a PDF file at printTo, as the system's dialog does when a file is chosen;
    // an empty printTo cancels.
    bool askPrinter(QWidget *, QPrinter &printer) override {
        ++printersAsked;
        pageSizes << printer.pageLayout().pageSize().id();
        if (printTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
    QString askPdfFile(QWidget *, const QString &suggested) override {
        suggestions << suggested;
        return pdfFile;
    }

    std::optional<int> steps_ = 0;  // the answer about the steps; nothing cancels
    QString printTo;                // where the printer writes
    QString pdfFile;                // the PDF's name; empty cancels
    QStringList titles;             // the title of each question about the steps
    QList<int> shownSteps;          // the steps each such question started from
    int printersAsked = 0;
    QList<QPageSize::PageSizeId> pageSizes;  // the paper each print dialog started with
    QStringList suggestions;                 // the names each PDF question started from
};

}  // namespace tavimo::test
