#pragma once
// Standard output and standard error of the command line, in UTF-8. Text written here is sent
// at once, line by line, so that the lines of several ports show as they come.

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace tavimo::cli {

class Console {
public:
    // Writes to out and err (stdout and stderr in the program, files in tests).
    explicit Console(std::FILE *out = stdout, std::FILE *err = stderr) : out_(out), err_(err) {}

    // One line on standard output.
    void line(const QString &text);
    // One line on standard error, headed by "tavimo: " (or "tavimo COMMAND: ").
    void error(const QString &text);
    // The bytes as they are, on standard output.
    bool writeOut(const QByteArray &bytes);

    // The name that heads error lines: "tavimo" or "tavimo send".
    void setSpeaker(const QString &speaker) { speaker_ = speaker; }

    std::FILE *out() const { return out_; }
    std::FILE *err() const { return err_; }

private:
    std::FILE *out_;
    std::FILE *err_;
    QString speaker_ = QStringLiteral("tavimo");
};

// Whether the stream is a terminal, where lines may be redrawn.
bool isTerminal(std::FILE *stream);
// The terminal's width in characters; 80 when it does not tell.
int terminalWidth(std::FILE *stream);

}  // namespace tavimo::cli
