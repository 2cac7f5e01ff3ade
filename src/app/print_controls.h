#pragma once
// The printable sheet in the menu "ファイル": 印刷... (Ctrl+P) asks how many steps the strip shows,
// then the system's print dialog; PDF に書き出す... asks the same, then where the PDF goes. Both
// take the project as it is when chosen, after stopping a run or a search. A PDF replaces an
// older file only once it is written whole. The outcome shows in the message line.

#include <QObject>
#include <functional>
#include <optional>

#include "controls/cell_pictures.h"
#include "model/document.h"
#include "model/random_source.h"
#include "sheet/sheet.h"

class QAction;
class QMenu;
class QWidget;

namespace tavimo {

class SheetDialogs;

class PrintControls final : public QObject {
    Q_OBJECT

public:
    using MessageLine = std::function<void(const QString &text)>;

    // Adds the two items to menu; stopRunning stops a run or a search before either works.
    PrintControls(Document &document, const CellPictures &pictures, RandomSource &random,
                  SheetDialogs &dialogs, QMenu &menu, QWidget &window,
                  std::function<void()> stopRunning, MessageLine showMessage);

    // Prints the sheet through the system's print dialog.
    void print();
    // Writes the sheet to a PDF file.
    void exportPdf();

    // Words every item anew, in the application's language.
    void retranslate();

private:
    // The sheet of the project as it is now, with the steps the user asks for; nothing on a
    // cancel.
    std::optional<SheetContent> askContent(const QString &title);
    QString suggestedPdfName() const;

    Document &document_;
    const CellPictures &pictures_;
    RandomSource &random_;
    SheetDialogs &dialogs_;
    QWidget &window_;
    std::function<void()> stopRunning_;
    MessageLine showMessage_;
    QAction *printItem_ = nullptr;
    QAction *pdfItem_ = nullptr;
    int steps_ = 6;  // the length of the strip last chosen
};

}  // namespace tavimo
