#include "app/print_controls.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <utility>

#include "app/sheet_dialogs.h"
#include "project/file_commands.h"

namespace tavimo {

PrintControls::PrintControls(Document &document, const CellPictures &pictures, RandomSource &random,
                             SheetDialogs &dialogs, QMenu &menu, QWidget &window,
                             std::function<void()> stopRunning, MessageLine showMessage)
    : QObject(&menu),
      document_(document),
      pictures_(pictures),
      random_(random),
      dialogs_(dialogs),
      window_(window),
      stopRunning_(std::move(stopRunning)),
      showMessage_(std::move(showMessage)) {
    printItem_ = menu.addAction(QString());
    printItem_->setObjectName(QStringLiteral("print"));
    printItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(printItem_, &QAction::triggered, this, &PrintControls::print);
    pdfItem_ = menu.addAction(QString());
    pdfItem_->setObjectName(QStringLiteral("exportPdf"));
    connect(pdfItem_, &QAction::triggered, this, &PrintControls::exportPdf);
    retranslate();
}

void PrintControls::retranslate() {
    printItem_->setText(tr("印刷(&P)..."));
    pdfItem_->setText(tr("PDF に書き出す(&D)..."));
}

std::optional<SheetContent> PrintControls::askContent(const QString &title) {
    stopRunning_();
    const Project project = document_.project();
    const QString name = projectDisplayName(document_.session().fileName);
    const std::optional<int> steps = dialogs_.askSteps(&window_, title, steps_);
    if (!steps)
        return std::nullopt;
    steps_ = std::clamp(*steps, 0, kMostSheetSteps);
    return sheetContent(project, name, steps_, random_);
}

void PrintControls::print() {
    const std::optional<SheetContent> content = askContent(tr("印刷"));
    if (!content)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(content->name);
    if (!dialogs_.askPrinter(&window_, printer))
        return;
    // The sheet keeps margins of its own, wider than any printer's.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        showMessage_(tr("印刷できませんでした。"));
        return;
    }
    paintSheet(painter, printer.paperRect(QPrinter::DevicePixel), *content, pictures_);
    showMessage_(painter.end() ? tr("印刷しました。") : tr("印刷できませんでした。"));
}

void PrintControls::exportPdf() {
    const std::optional<SheetContent> content = askContent(tr("PDF に書き出す"));
    if (!content)
        return;
    const QString fileName = dialogs_.askPdfFile(&window_, suggestedPdfName());
    if (fileName.isEmpty())
        return;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        showMessage_(tr("「%1」に書き出せませんでした：%2").arg(fileName, file.errorString()));
        return;
    }
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(300);
        writer.setTitle(content->name);
        writer.setCreator(QStringLiteral("Tavimo editer"));
        QPainter painter(&writer);
        drawn = painter.isActive();
        if (drawn)
            paintSheet(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())),
                       *content, pictures_);
    }
    if (!drawn) {  // an older file stays as it was
        file.cancelWriting();
        showMessage_(
            tr("「%1」に書き出せませんでした：%2").arg(fileName, tr("PDF を作れませんでした")));
        return;
    }
    if (!file.commit()) {
        showMessage_(tr("「%1」に書き出せませんでした：%2").arg(fileName, file.errorString()));
        return;
    }
    showMessage_(tr("「%1」に書き出しました。").arg(QDir::toNativeSeparators(fileName)));
}

// Beside the project's file, under its name; a project without a file is named as the title
// bar names it.
QString PrintControls::suggestedPdfName() const {
    const QString fileName = document_.session().fileName;
    if (fileName.isEmpty())
        return projectDisplayName(fileName) + QStringLiteral(".pdf");
    const QFileInfo file(fileName);
    return file.absoluteDir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace tavimo
