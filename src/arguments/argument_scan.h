#pragma once
// A program's command line read against the options it knows, before any application object
// exists, so that a program can answer --help or refuse a mistake without a display.
//
//   KnownOption     an option a program knows: its names and whether a value follows
//   GivenOption     an option found on the line, with its value and where it stood
//   UsageMistake    what is wrong with the line, as one line for standard error
//   ScannedLine     the options and operands in the order given, up to the first mistake
//   scanArguments   reads the line
//
// Rules: an argument that starts with '-' (but is not "-" alone) is an option and must be
// known; an option that takes a value takes the next argument, whatever it looks like, or the
// text after '=' where the option allows it; "--" ends the options, so that everything after
// it is an operand.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavimo {

struct KnownOption {
    // What the program calls the option, whichever name it was given by.
    QString key;
    // Every spelling, dashes included: {"-h", "--help"}.
    QStringList names;
    // A value follows as the next argument.
    bool takesValue = false;
    // The value may instead be joined to the name by '=': "-style=fusion".
    bool joinedValue = false;
};

struct GivenOption {
    QString key;
    // The name as written, without a joined value.
    QString name;
    // The value; empty for an option that takes none.
    QString value;
    // Where the option stood in the line, and how many arguments it took (2 when its value
    // came as the next one).
    qsizetype position = 0;
    qsizetype count = 1;
};

class UsageMistake {
    Q_DECLARE_TR_FUNCTIONS(UsageMistake)

public:
    enum class Kind { UnknownOption, MissingValue };

    Kind kind = Kind::UnknownOption;
    // The argument at fault, as written.
    QString argument;

    // The mistake in the program's language, ending with where to find the usage.
    QString text() const;
};

struct ScannedLine {
    std::vector<GivenOption> options;
    QStringList operands;
    // The first mistake; the line is read no further, so options and operands hold what came
    // before it.
    std::optional<UsageMistake> mistake;
};

// Reads arguments as main received them, the program's name first, against the known options.
ScannedLine scanArguments(const QStringList &arguments, const std::vector<KnownOption> &known);

}  // namespace tavimo
