// tavimo send FILE --port P [--port P]... [--verify] [--match TEXT]: a transfer to every port
// at once, with a line of progress and one of outcome for each.
// tavimo read --port P [-o FILE]: a read-in, written as Save writes a project file.

#include <QCoreApplication>
#include <optional>

#include "cli/commands.h"
#include "link/link_messages.h"
#include "link/read_in_reply.h"
#include "link/transfer_message.h"
#include "project/project_file.h"
#include "project/project_format.h"

namespace tavimo::cli {

namespace {

struct LinkCommands {
    Q_DECLARE_TR_FUNCTIONS(LinkCommands)
};

const QString kPort = QStringLiteral("port");
const QString kMatch = QStringLiteral("match");
const QString kVerify = QStringLiteral("verify");
const QString kOutput = QStringLiteral("o");

QCommandLineOption portOption(const QString &description) {
    return QCommandLineOption({QStringLiteral("p"), kPort}, description, QStringLiteral("P"));
}

// The ports named on the command line, or the status to end with (the error said).
std::optional<QList<ChosenPort>> chosenPorts(const QCommandLineParser &parser, Services &services,
                                             int &status) {
    const PortChoice choice =
        choosePorts(parser.values(kPort), parser.value(kMatch), services.resolver);
    if (choice.ok())
        return choice.ports;
    services.console.error(choice.error);
    status = choice.usageError ? kUsage : kFailed;
    return std::nullopt;
}

}  // namespace

void describeSend(QCommandLineParser &parser) {
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 LinkCommands::tr("転送するプロジェクトファイル"));
    parser.addOption(portOption(LinkCommands::tr(
        "転送先: COMn、デバイスのパス、/dev/serial/by-id の名前、または all（--match に合う全て）。"
        "くり返して複数のポートに同時に転送します")));
    parser.addOption(QCommandLineOption(
        kVerify, LinkCommands::tr("転送後に機器から読み出し、モード、盤面、使う条件を確かめます")));
    parser.addOption(QCommandLineOption(
        kMatch,
        LinkCommands::tr("--port all: 説明にこの文字列を含むポート（大文字小文字を問わず）"),
        QStringLiteral("TEXT")));
}

int runSend(const QCommandLineParser &parser, Services &services) {
    Console &console = services.console;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        console.error(LinkCommands::tr("転送するプロジェクトファイルを1つ指定してください"));
        return kUsage;
    }
    int status = kSucceeded;
    const auto ports = chosenPorts(parser, services, status);
    if (!ports)
        return status;
    const ProjectFileRead file = loadProjectFile(files.first());
    if (!file.project) {
        console.error(file.failure);
        return kFailed;
    }
    // Refused once for all, before any port is opened.
    if (const TransferMessage message = buildTransfer(*file.project); message.refused()) {
        console.error(refusalText(message.refusal));
        return kFailed;
    }
    const TransferCheck check =
        parser.isSet(kVerify) ? TransferCheck::ReadBack : TransferCheck::None;
    ProgressLines lines(console.out(), isTerminal(console.out()));
    LinkGroup group(*ports, lines, services.makeLink);
    const Project project = *file.project;
    const bool ok = group.run([&project, check](DeviceLink &link, const LinkTarget &target) {
        link.startTransfer(project, target, check);
    });
    return ok ? kSucceeded : kFailed;
}

void describeRead(QCommandLineParser &parser) {
    parser.addOption(portOption(
        LinkCommands::tr("読み込むポート: COMn、デバイスのパス、または /dev/serial/by-id の名前")));
    parser.addOption(QCommandLineOption(
        kOutput, LinkCommands::tr("書き込むプロジェクトファイル（なければ標準出力）"),
        QStringLiteral("FILE")));
}

int runRead(const QCommandLineParser &parser, Services &services) {
    Console &console = services.console;
    if (!parser.positionalArguments().isEmpty()) {
        console.error(LinkCommands::tr("余分な引数があります: %1")
                          .arg(parser.positionalArguments().join(QLatin1Char(' '))));
        return kUsage;
    }
    if (parser.values(kPort).size() > 1 ||
        parser.value(kPort).compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0) {
        console.error(LinkCommands::tr("読み込むポートは1つだけ指定してください"));
        return kUsage;
    }
    int status = kSucceeded;
    const auto ports = chosenPorts(parser, services, status);
    if (!ports)
        return status;
    // The report goes to standard error: standard output may carry the file.
    ProgressLines lines(console.err(), isTerminal(console.err()));
    LinkGroup group(*ports, lines, services.makeLink);
    std::optional<DeviceContent> content;
    QObject::connect(&group.link(0), &DeviceLink::contentRead,
                     [&content](const DeviceContent &read) { content = read; });
    if (!group.run([](DeviceLink &link, const LinkTarget &target) { link.startReadIn(target); }) ||
        !content)
        return kFailed;
    // The content as it would stand in a new project after the read-in.
    EditableState state;
    applyDeviceContent(state, *content);
    if (!parser.isSet(kOutput)) {
        const std::string bytes = writeProject(state.project);
        return console.writeOut(QByteArray::fromStdString(bytes)) ? kSucceeded : kFailed;
    }
    if (const QString failure = saveProjectFile(parser.value(kOutput), state.project);
        !failure.isEmpty()) {
        console.error(failure);
        return kFailed;
    }
    return kSucceeded;
}

}  // namespace tavimo::cli
