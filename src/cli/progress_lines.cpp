#include "cli/progress_lines.h"

#include "cli/console.h"

namespace tavimo::cli {

namespace {

constexpr qint64 kRedrawMs = 40;  // a terminal need not be redrawn for every acknowledgement

// The columns a character takes on a terminal: two for the wide characters of Japanese (and,
// to be safe, for the ambiguous ones such as "…"), one for the rest.
int columnsOf(char32_t c) {
    return c >= 0x2000 || (c >= 0x1100 && c <= 0x115f) ? 2 : 1;
}

// The text cut to at most columns columns.
QString fitted(const QString &text, int columns) {
    QString kept;
    int used = 0;
    for (const char32_t c : text.toUcs4()) {
        used += columnsOf(c);
        if (used > columns)
            break;
        kept += QString::fromUcs4(&c, 1);
    }
    return kept;
}

void put(std::FILE *stream, const QByteArray &bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

ProgressLines::ProgressLines(std::FILE *stream, bool live) : stream_(stream), live_(live) {
    if (live_)
        width_ = terminalWidth(stream);
}

int ProgressLines::add(const QString &label) {
    rows_.append(Row{label, QString(), false});
    return static_cast<int>(rows_.size() - 1);
}

void ProgressLines::progress(int row, const QString &text) {
    rows_[row].text = text;
    if (live_ && (!lastDrawn_.isValid() || lastDrawn_.elapsed() >= kRedrawMs))
        redraw(QString());
}

void ProgressLines::outcome(int row, const QString &text) {
    rows_[row].text = text;
    rows_[row].done = true;
    if (live_) {
        redraw(lineOf(rows_[row]));
        return;
    }
    put(stream_, lineOf(rows_[row]).toUtf8() + '\n');
    std::fflush(stream_);
}

QString ProgressLines::lineOf(const Row &row) const {
    return row.text.isEmpty() ? row.label : row.label + QLatin1Char(' ') + row.text;
}

// Takes back the progress lines, prints the finished line (if any) for good, then the progress
// of the ports still at work, each cut to the terminal's width so that none wraps.
void ProgressLines::redraw(const QString &finished) {
    QByteArray bytes;
    if (shown_ > 0)
        bytes += "\x1b[" + QByteArray::number(shown_) + "A\r\x1b[J";
    if (!finished.isEmpty())
        bytes += finished.toUtf8() + '\n';
    shown_ = 0;
    for (const Row &row : rows_) {
        if (row.done)
            continue;
        bytes += fitted(lineOf(row), width_ - 1).toUtf8() + '\n';
        ++shown_;
    }
    put(stream_, bytes);
    std::fflush(stream_);
    lastDrawn_.start();
}

}  // namespace tavimo::cli
