#include "app/qt_pattern_dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>

#include "app/export_options_dialog.h"
#include "app/qt_file_dialog.h"

namespace tavimo {

namespace {

constexpr int kProgressShowsAfterMs = 400;

QString formatCaption(ExportFormat format) {
    switch (format) {
        case ExportFormat::Rle:
            return QtPatternDialogs::tr("RLE");
        case ExportFormat::PlainText:
            return QtPatternDialogs::tr("プレーンテキスト");
        case ExportFormat::Png:
            return QtPatternDialogs::tr("PNG 画像");
        case ExportFormat::Svg:
            return QtPatternDialogs::tr("SVG 画像（印刷用）");
        case ExportFormat::Gif:
            return QtPatternDialogs::tr("アニメーション GIF");
        case ExportFormat::CHeader:
            break;
    }
    return QtPatternDialogs::tr("C ヘッダー");
}

}  // namespace

QtPatternDialogs::~QtPatternDialogs() {
    delete progress_;
}

// Each filter is its caption followed by its patterns, which are kept out of the translation.
QStringList QtPatternDialogs::importFilters() {
    return {tr("模様ファイル") + QStringLiteral(" (*.rle *.cells *.lif *.life)"),
            tr("すべてのファイル") + QStringLiteral(" (*)")};
}

QStringList QtPatternDialogs::exportFilters() {
    QStringList filters;
    for (const ExportFormat format : kExportFormats)
        filters << formatCaption(format) +
                       QStringLiteral(" (*.%1)").arg(QLatin1String(exportSuffix(format)));
    return filters;
}

ExportFormat QtPatternDialogs::chosenFormat(const QFileDialog &dialog) {
    const qsizetype index = exportFilters().indexOf(dialog.selectedNameFilter());
    return index >= 0 ? kExportFormats[static_cast<std::size_t>(index)] : ExportFormat::Rle;
}

void QtPatternDialogs::setUpExport(QFileDialog &dialog, const ExportChoice &start) const {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(exportFilters());
    const auto index = std::find(kExportFormats.begin(), kExportFormats.end(), start.format) -
                       kExportFormats.begin();
    dialog.selectNameFilter(exportFilters().at(index));
    const QFileInfo file(start.name);
    if (file.isAbsolute()) {
        dialog.setDirectory(file.absolutePath());
    } else if (!lastChosen_.isEmpty()) {
        const QFileInfo last(lastChosen_);
        dialog.setDirectory(last.isDir() ? lastChosen_ : last.absolutePath());
    }
    dialog.selectFile(file.fileName());
}

QString QtPatternDialogs::askImport() {
    return remember(QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("模様を読み込む"),
                                                 lastChosen_, importFilters().join(u";;")));
}

ExportChoice QtPatternDialogs::askExport(const ExportChoice &start) {
    QFileDialog dialog(QApplication::activeWindow(), tr("書き出す"));
    setUpExport(dialog, start);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {remember(dialog.selectedFiles().constFirst()), chosenFormat(dialog)};
}

std::optional<ExportOptions> QtPatternDialogs::askOptions(const ExportOffer &offer,
                                                          const ExportOptions &start) {
    ExportOptionsDialog dialog(offer, start, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.options();
}

bool QtPatternDialogs::mayReplace(const QString &name) {
    return QtFileDialog().mayReplace(name);  // the same question as a save asks
}

void QtPatternDialogs::startProgress(int frames, std::function<void()> cancel) {
    delete progress_;
    progress_ = new QProgressDialog(tr("GIF を書き出しています…"), tr("中止"), 0, frames,
                                    QApplication::activeWindow());
    progress_->setObjectName(QStringLiteral("exportProgress"));
    // Not modal: the export works on a copy of the project, so the window may go on meanwhile.
    progress_->setMinimumDuration(kProgressShowsAfterMs);
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    QObject::connect(progress_, &QProgressDialog::canceled, progress_, std::move(cancel));
    progress_->setValue(0);
}

void QtPatternDialogs::showProgress(int done, int frames) {
    if (!progress_)
        return;
    progress_->setMaximum(frames);
    progress_->setValue(done);
}

void QtPatternDialogs::endProgress() {
    if (progress_)
        progress_->deleteLater();
    progress_ = nullptr;
}

QString QtPatternDialogs::remember(const QString &chosen) {
    if (!chosen.isEmpty())
        lastChosen_ = chosen;
    return chosen;
}

}  // namespace tavimo
