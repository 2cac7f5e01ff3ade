#include "app/pattern_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "patterns/pattern_reader.h"
#include "patterns/pattern_texts.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"
#include "project/file_access.h"

namespace tavimo {

namespace {

// The first local file that data names; empty when it names none.
QString localFileOf(const QMimeData &data) {
    if (data.hasUrls())
        for (const QUrl &url : data.urls())
            if (url.isLocalFile())
                return url.toLocalFile();
    return {};
}

// Whether data holds something that a drop may bring: a file or a text. Links that name no
// local file (a web address, a remote folder) bring nothing, though they come with their text.
bool mayBringPattern(const QMimeData *data) {
    if (data == nullptr)
        return false;
    if (data->hasUrls() && !data->urls().isEmpty())
        return !localFileOf(*data).isEmpty();
    return data->hasText() || data->hasFormat(QLatin1String(kCellsMimeType));
}

// Takes a drag or drop as a copy, whatever the source proposes: a move would have the source
// delete what was dragged (the text in an editor, the file in a file manager). False when the
// source cannot give a copy.
bool acceptAsCopy(QDropEvent *event) {
    if (!(event->possibleActions() & Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

std::string_view viewOf(const QByteArray &bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

PatternClipboard::PatternClipboard(Document &document, const LampPictures &lamps, QWidget &board,
                                   MessageLine showMessage, bool &showingError, QObject *parent)
    : QObject(parent),
      document_(document),
      lamps_(lamps),
      showMessage_(std::move(showMessage)),
      showingError_(showingError) {
    board.setAcceptDrops(true);
    board.installEventFilter(this);
}

QMimeData *PatternClipboard::boardData() const {
    const Project &project = document_.project();
    const QFileInfo file(document_.session().fileName);
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(
        writeRle(project.board, project.mode, file.fileName().toStdString())));
    data->setData(QLatin1String(kCellsMimeType),
                  QByteArray::fromStdString(
                      writePlainText(project.board, file.completeBaseName().toStdString())));
    data->setImageData(boardPicture(project.board, lamps_, 1));
    return data;
}

void PatternClipboard::copy() {
    // Text chosen in the message line or in a line of the panel "説明" is what the user copies.
    if (auto *box = qobject_cast<QPlainTextEdit *>(QApplication::focusWidget());
        box != nullptr && box->textCursor().hasSelection()) {
        box->copy();
        return;
    }
    if (auto *label = qobject_cast<QLabel *>(QApplication::focusWidget());
        label != nullptr && label->hasSelectedText()) {
        QGuiApplication::clipboard()->setText(label->selectedText());
        return;
    }
    QGuiApplication::clipboard()->setMimeData(boardData());
}

void PatternClipboard::paste() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !mayBringPattern(data))
        return fail(tr("クリップボードに模様がありません"));
    take(*data, tr("貼り付け"), [](const QString &problem) {
        return tr("模様を貼り付けられませんでした：%1").arg(problem);
    });
}

bool PatternClipboard::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (mayBringPattern(drag->mimeData()))
                acceptAsCopy(drag);
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (!mayBringPattern(drop->mimeData()) || !acceptAsCopy(drop))
                return true;
            take(*drop->mimeData(), tr("ドロップ"), [](const QString &problem) {
                return tr("ドロップした模様を読み込めませんでした：%1").arg(problem);
            });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

bool PatternClipboard::take(const QMimeData &data, const QString &name,
                            const std::function<QString(const QString &problem)> &failure) {
    PatternReadResult result;
    if (const QString fileName = localFileOf(data); !fileName.isEmpty()) {
        const FileRead file = readBounded(fileName, kMaxPatternFileBytes);
        if (!file.ok()) {
            fail(importFailureText(fileName, file.tooLarge
                                                 ? patternFileTooLargeText(kMaxPatternFileBytes)
                                                 : file.problem));
            return false;
        }
        result = readPatternFile(QFileInfo(fileName).fileName().toStdString(), viewOf(file.bytes));
        if (!result.ok()) {
            fail(importFailureText(fileName, patternReadErrorText(result.error)));
            return false;
        }
    } else {
        const QByteArray text =
            data.hasText() ? data.text().toUtf8() : data.data(QLatin1String(kCellsMimeType));
        result = readAnyPattern(viewOf(text));
        if (!result.ok()) {
            fail(failure(patternReadErrorText(result.error)));
            return false;
        }
    }
    const Board board = result.pattern->board;
    document_.editBoard(name, [&board](Board &shown) { shown = board; });
    if (std::exchange(showingError_, false))
        showMessage_(QString());
    return true;
}

void PatternClipboard::fail(const QString &text) {
    showMessage_(text);
    showingError_ = true;
}

}  // namespace tavimo
