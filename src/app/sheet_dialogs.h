#pragma once
// The questions that printing the sheet asks, as the window sees them: how many steps the
// strip shows, the printer (the system's print dialog) and where a PDF goes. Tests answer them
// without a window.

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace tavimo {

class SheetDialogs {
public:
    virtual ~SheetDialogs() = default;
    // How many steps the strip shows (0..kMostSheetSteps), starting from steps; nothing on a
    // cancel. title names the command.
    virtual std::optional<int> askSteps(QWidget *parent, const QString &title, int steps) = 0;
    // Lets the user choose and set up printer; false on a cancel.
    virtual bool askPrinter(QWidget *parent, QPrinter &printer) = 0;
    // The PDF file to write, starting at suggested; empty on a cancel.
    virtual QString askPdfFile(QWidget *parent, const QString &suggested) = 0;
};

}  // namespace tavimo
