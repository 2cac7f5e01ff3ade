#pragma once
// The editor's command line: tavimo-editor [options] [FILE].
//
//   answerWithoutWindow   --help and --version, answered on standard output before any window
//                         exists, so that they work without a display
//   CommandLine           the file to open at start, or what is wrong with the line

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <optional>

namespace tavimo {

// Gives the application its name and version, as the command line and the settings use them.
void nameTheApplication();

// Answers --help or --version on standard output, when asked for. The exit code when it did;
// nothing when the editor should start.
std::optional<int> answerWithoutWindow(int argc, char *argv[]);

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Parses the application's arguments (with Qt's own options taken out).
    explicit CommandLine(const QStringList &arguments);

    // What is wrong with the line, for standard error; empty when it is fine.
    QString error() const { return error_; }
    // The project file to open at start, as a full path (the recent files and the title keep
    // it, and the working folder is no help there); empty when none is given.
    QString file() const { return file_; }

private:
    QString error_;
    QString file_;
};

}  // namespace tavimo
