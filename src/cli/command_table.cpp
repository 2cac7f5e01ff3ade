#include "cli/commands.h"

#include <QCoreApplication>

#include "link/qt_serial_port.h"

namespace tavimo::cli {

namespace {

struct Commands {
    Q_DECLARE_TR_FUNCTIONS(Commands)
};

const QList<Command> kCommands = {
    {"ports", QT_TRANSLATE_NOOP("Commands", "シリアルポートと、それが何かを一覧にします"),
     "[--json]", describePorts, runPorts},
    {"send",
     QT_TRANSLATE_NOOP("Commands", "プロジェクトファイルを機器に転送します（複数の機器に同時に）"),
     "FILE --port P [--port P]... [--verify] [--match TEXT]", describeSend, runSend},
    {"read",
     QT_TRANSLATE_NOOP("Commands", "機器の内容を読み込み、プロジェクトファイルとして書きます"),
     "--port P [-o FILE]", describeRead, runRead},
    {"run", QT_TRANSLATE_NOOP("Commands", "ためしに動かした N 手分の盤面を書きます"),
     "FILE [-n N] [--seed S]", describeRun, runRun},
    {"cycle", QT_TRANSLATE_NOOP("Commands", "盤面が何手目から何手ごとにくり返すかを調べます"),
     "FILE [--json]", describeCycle, runCycle},
    {"export",
     QT_TRANSLATE_NOOP("Commands",
                       "盤面を RLE、.cells、PNG、SVG、実行の GIF、C ヘッダーとして書き出します"),
     "FILE [--format rle|cells|png|svg|gif|c] [-o OUT] [OPTIONS]", describeExport, runExport},
    {"import", QT_TRANSLATE_NOOP("Commands", "模様のファイルをプロジェクトファイルにします"),
     "PATTERN [-o FILE]", describeImport, runImport},
};

const QString kHelp = QStringLiteral("help");

QString generalHelp() {
    QString text = Commands::tr("使い方: tavimo COMMAND [OPTIONS]") + QLatin1Char('\n') +
                   Commands::tr("8×8 のランプボードの機器を、ウィンドウなしで扱います。") +
                   QStringLiteral("\n\n") + Commands::tr("コマンド:") + QLatin1Char('\n');
    for (const Command &command : kCommands)
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(6),
                         Commands::tr(command.summary));
    text += QLatin1Char('\n') +
            Commands::tr("各コマンドの説明は tavimo COMMAND --help で表示します。") +
            QLatin1Char('\n') +
            Commands::tr("終了コード: 0 成功、1 失敗（機器、ポート、ファイル）、2 使い方の誤り") +
            QLatin1Char('\n');
    return text;
}

// The command's help: its own usage line, its summary, then its options as Qt lists them.
QString commandHelp(const Command &command, const QCommandLineParser &parser) {
    QString options = parser.helpText();
    options = options.mid(options.indexOf(QLatin1Char('\n')) + 1);  // Qt's usage line
    return Commands::tr("使い方: tavimo %1 %2")
               .arg(QString::fromLatin1(command.name), QString::fromLatin1(command.synopsis)) +
           QLatin1Char('\n') + options;
}

const Command *find(const QString &name) {
    for (const Command &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

}  // namespace

Services systemServices() {
    Services services{Console(), PortResolver(), {}};
    services.makeLink = [] {
        return std::make_unique<DeviceLink>([] { return std::make_unique<QtSerialPort>(); },
                                            PortResolver(), LinkLimits());
    };
    return services;
}

const QList<Command> &commands() {
    return kCommands;
}

int runCommandLine(const QStringList &arguments, Services &services) {
    Console &console = services.console;
    const QString first = arguments.value(1);
    if (first == QStringLiteral("--help") || first == QStringLiteral("-h") || first == kHelp) {
        console.writeOut(generalHelp().toUtf8());
        return kSucceeded;
    }
    if (first == QStringLiteral("--version") || first == QStringLiteral("-v")) {
        console.line(QStringLiteral("tavimo %1").arg(QCoreApplication::applicationVersion()));
        return kSucceeded;
    }
    const Command *command = find(first);
    if (command == nullptr) {
        console.error(first.isEmpty()
                          ? Commands::tr("コマンドを指定してください（tavimo --help で一覧）")
                          : Commands::tr("「%1」というコマンドはありません（tavimo --help で一覧）")
                                .arg(first));
        return kUsage;
    }
    console.setSpeaker(QStringLiteral("tavimo %1").arg(QString::fromLatin1(command->name)));
    QCommandLineParser parser;
    parser.setApplicationDescription(Commands::tr(command->summary));
    const QCommandLineOption help({QStringLiteral("h"), kHelp},
                                  Commands::tr("この説明を表示します"));
    parser.addOption(help);
    command->describe(parser);
    QStringList rest = arguments.mid(2);
    rest.prepend(arguments.value(0));
    if (!parser.parse(rest)) {
        console.error(parser.errorText());
        return kUsage;
    }
    if (parser.isSet(help)) {
        console.writeOut(commandHelp(*command, parser).toUtf8());
        return kSucceeded;
    }
    return command->run(parser, services);
}

}  // namespace tavimo::cli
