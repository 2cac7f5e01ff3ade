#include "app/command_line.h"

#include "language/translation.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace tavimo {

namespace {

const QString kProgram = QStringLiteral("tavimo-editor");
const QString kQtOption = QStringLiteral("qt");

struct QtOption {
    const char *name;
    bool takesValue;
    bool joinedValue;  // also written -name=value
};

// Qt 6's own options, as its application objects and its X11 platform take them from the
// command line; each also with two dashes.
constexpr QtOption kQtOptions[] = {
    // the look
    {"style", true, true},
    {"stylesheet", true, true},
    {"reverse", false, false},
    {"widgetcount", false, false},
    // the platform and what Qt loads
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"session", true, false},
    {"testability", false, false},
    {"qmljsdebugger", true, true},
    // the first window
    {"qwindowgeometry", true, false},
    {"qwindowtitle", true, false},
    {"qwindowicon", true, false},
    // X11
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    // no longer used; Qt takes them and does nothing
    {"qdevel", false, false},
    {"qdebug", false, false},
};

// Ours, then Qt's.
const std::vector<KnownOption> &knownOptions() {
    static const std::vector<KnownOption> known = [] {
        std::vector<KnownOption> options{
            {QStringLiteral("help"), {QStringLiteral("-h"), QStringLiteral("--help")}},
            {QStringLiteral("version"), {QStringLiteral("-v"), QStringLiteral("--version")}},
        };
        for (const QtOption &option : kQtOptions) {
            const QString name = QLatin1String(option.name);
            options.push_back({kQtOption,
                               {QLatin1Char('-') + name, QLatin1String("--") + name},
                               option.takesValue,
                               option.joinedValue});
        }
        return options;
    }();
    return known;
}

}  // namespace

void nameTheApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("tavimo"));
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIMO_VERSION));
}

QStringList argumentsOf(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine::CommandLine(const QStringList &arguments) : arguments_(arguments) {
    const ScannedLine line = scanArguments(arguments, knownOptions());
    for (const GivenOption &option : line.options) {
        if (option.key == QLatin1String("help")) {
            request_ = Request::Help;
            return;
        }
        if (option.key == QLatin1String("version")) {
            request_ = Request::Version;
            return;
        }
        for (qsizetype i = 0; i < option.count; ++i)
            qtPositions_.push_back(option.position + i);
    }
    if (line.mistake) {
        request_ = Request::Mistake;
        usageMistake_ = line.mistake;
        return;
    }
    if (line.operands.size() > 1) {
        request_ = Request::Mistake;
        extraFiles_ = line.operands;
        return;
    }
    if (!line.operands.isEmpty())
        file_ = QDir::cleanPath(QFileInfo(line.operands.first()).absoluteFilePath());
}

QStringList CommandLine::qtArguments() const {
    QStringList qt;
    for (const qsizetype position : qtPositions_)
        qt += arguments_[position];
    return qt;
}

std::vector<char *> CommandLine::argumentsForQt(char *argv[]) const {
    std::vector<char *> qt{argv[0]};
    for (const qsizetype position : qtPositions_)
        qt.push_back(argv[position]);
    qt.push_back(nullptr);
    return qt;
}

QString CommandLine::mistake() const {
    if (usageMistake_)
        return usageMistake_->text();
    if (!extraFiles_.isEmpty()) {
        return tr("開けるファイルは1つだけです: %1（--help で使い方を表示します）")
            .arg(extraFiles_.join(QLatin1Char(' ')));
    }
    return QString();
}

QString CommandLine::helpText() {
    const auto row = [](const char *name, const QString &what) {
        return QStringLiteral("  %1%2").arg(QLatin1String(name), -16).arg(what);
    };
    const QStringList lines{
        tr("使い方: %1 [オプション] [--] [FILE]").arg(kProgram),
        tr("8×8 のランプボードの模様と条件を作り、シリアルポートで送るエディター"),
        QString(),
        row("FILE", tr("起動時に開くプロジェクトファイル")),
        QString(),
        tr("オプション:"),
        row("-h, --help", tr("この使い方を表示して終わります")),
        row("-v, --version", tr("バージョンを表示して終わります")),
        row("--", tr("これより後の引数は、- で始まっていてもファイル名として読みます")),
        QString(),
        tr("Qt のウィンドウのオプション（-style、-stylesheet、-reverse、-platform "
           "など）も使えます。"),
        tr("一覧は man %1 にあります。").arg(kProgram),
    };
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int answerWithoutWindow(const CommandLine &line, char *programName) {
    int argc = 1;
    char *argv[] = {programName, nullptr};
    QCoreApplication application(argc, argv);
    nameTheApplication();
    installTranslation(application);
    switch (line.request()) {
        case CommandLine::Request::Help:
            std::fputs(qUtf8Printable(CommandLine::helpText()), stdout);
            return 0;
        case CommandLine::Request::Version:
            std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                        qUtf8Printable(QCoreApplication::applicationVersion()));
            return 0;
        case CommandLine::Request::Mistake:
            std::fprintf(stderr, "%s: %s\n", qUtf8Printable(kProgram),
                         qUtf8Printable(line.mistake()));
            return 2;
        case CommandLine::Request::Start:
            break;
    }
    return 0;
}

}  // namespace tavimo
