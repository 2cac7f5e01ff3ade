#include "app/command_line.h"

#include "language/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace tavimo {

namespace {

// The editor's options, for parsing and for --help.
void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        CommandLine::tr("8×8 のランプボードの模様と条件を作り、シリアルポートで送るエディター"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 CommandLine::tr("起動時に開くプロジェクトファイル"),
                                 QStringLiteral("[FILE]"));
}

}  // namespace

void nameTheApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("tavimo"));
    QCoreApplication::setApplicationName(QStringLiteral("tavimo-editor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIMO_VERSION));
}

std::optional<int> answerWithoutWindow(int argc, char *argv[]) {
    if (argc <= 1)
        return std::nullopt;
    QCoreApplication application(argc, argv);
    nameTheApplication();
    installTranslation(application);
    QCommandLineParser parser;
    describe(parser);
    // Options of Qt's own, such as -platform, are for the window: they are no mistake here.
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                    qUtf8Printable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

CommandLine::CommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        error_ = parser.errorText();
        return;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        error_ =
            CommandLine::tr("開けるファイルは1つだけです: %1").arg(files.join(QLatin1Char(' ')));
        return;
    }
    if (!files.isEmpty())
        file_ = QDir::cleanPath(QFileInfo(files.first()).absoluteFilePath());
}

}  // namespace tavimo
