#pragma once
// The editor's command line: tavimo-editor [options] [--] [FILE], where the options are ours
// (--help, --version) or Qt's window options (-style, -reverse, -platform, ...). It is read
// before any application object exists, so that the help, the version and a mistake need no
// display, and Qt gets its own options and nothing else.
//
//   nameTheApplication    the name and version the settings and the version line use
//   argumentsOf           main's arguments as text
//   CommandLine           what the line asks: start (with a file, and Qt's options for the
//                         window), show the help or the version, or nothing, being wrong
//   answerWithoutWindow   the help, the version or the mistake, printed; the exit code

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "arguments/argument_scan.h"

namespace tavimo {

// Gives the application its name and version, as the command line and the settings use them.
void nameTheApplication();

// main's arguments, decoded as the system encodes them, the program's name first.
QStringList argumentsOf(int argc, char *argv[]);

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Request { Start, Help, Version, Mistake };

    // Reads the arguments as main received them, the program's name first.
    explicit CommandLine(const QStringList &arguments);

    // What the line asks for; the first of --help and --version wins, when it comes before
    // any mistake.
    Request request() const { return request_; }
    // The project file to open at start, as a full path (the recent files and the title keep
    // it, and the working folder is no help there); empty when none is given.
    QString file() const { return file_; }
    // Qt's own options with their values, in the order given.
    QStringList qtArguments() const;
    // The arguments for Qt's application object: the program's name and Qt's options with
    // their values, the very strings of argv (which must outlive them), then a null pointer.
    std::vector<char *> argumentsForQt(char *argv[]) const;
    // What is wrong with the line, as one line for standard error in the program's language.
    QString mistake() const;
    // The usage: our options, and a word on Qt's.
    static QString helpText();

private:
    QStringList arguments_;
    Request request_ = Request::Start;
    QString file_;
    std::vector<qsizetype> qtPositions_;
    std::optional<UsageMistake> usageMistake_;
    QStringList extraFiles_;
};

// Prints the help or the version on standard output, or the mistake on standard error, with
// no window and no display; returns the exit code (0, or 2 for a mistake). programName is
// argv[0].
int answerWithoutWindow(const CommandLine &line, char *programName);

}  // namespace tavimo
