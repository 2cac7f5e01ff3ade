#include "cli/console.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tavimo::cli {

namespace {

void writeLine(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

void Console::line(const QString &text) {
    writeLine(out_, text);
}

void Console::error(const QString &text) {
    writeLine(err_, speaker_ + QStringLiteral(": ") + text);
}

bool Console::writeOut(const QByteArray &bytes) {
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, out_) == size && std::fflush(out_) == 0;
}

bool isTerminal(std::FILE *stream) {
    return ::isatty(::fileno(stream)) == 1;
}

int terminalWidth(std::FILE *stream) {
    winsize size{};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

}  // namespace tavimo::cli
