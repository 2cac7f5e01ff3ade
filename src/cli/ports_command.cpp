// tavimo ports [--json]: every serial port, with its COM number in the editor, its path, its
// stable name, what the system tells of it, and the programs that hold it.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "link/port_holders.h"

namespace tavimo::cli {

namespace {

struct PortsCommand {
    Q_DECLARE_TR_FUNCTIONS(PortsCommand)
};

struct ListedPort {
    int comNumber = 0;  // 0: no COM number in the editor
    QString variable;   // the variable that named the device of its COM number, if one did
    SystemPort system;
    QStringList holders;
};

// The COM numbers' devices first, in COM order, then the other present ports.
QList<ListedPort> listPorts(const PortResolver &resolver) {
    const QList<SystemPort> present = resolver.presentPorts();
    const ComPorts com = resolver.resolveAll(present);
    QList<ListedPort> listed;
    QStringList paths;
    for (const ComPort &port : com) {
        if (port.path.isEmpty())
            continue;
        listed << ListedPort{port.number, port.variable, port.system, {}};
        paths << port.path;
    }
    for (const SystemPort &port : present)
        if (!paths.contains(port.path))
            listed << ListedPort{0, QString(), port, {}};
    QStringList devices;
    for (const ListedPort &port : listed)
        devices << port.system.path;
    const QList<QStringList> holders = programsHoldingEach(devices);
    for (qsizetype i = 0; i < listed.size(); ++i)
        listed[i].holders = holders[i];
    return listed;
}

QJsonValue textOrNull(const QString &text) {
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QByteArray asJson(const QList<ListedPort> &ports) {
    QJsonArray array;
    for (const ListedPort &port : ports) {
        const SystemPort &system = port.system;
        QJsonObject object;
        object.insert(QStringLiteral("com"),
                      port.comNumber > 0 ? QJsonValue(port.comNumber) : QJsonValue());
        object.insert(QStringLiteral("path"), system.path);
        object.insert(QStringLiteral("stableName"), textOrNull(system.stableName));
        object.insert(QStringLiteral("description"), textOrNull(system.description));
        object.insert(QStringLiteral("manufacturer"), textOrNull(system.manufacturer));
        object.insert(QStringLiteral("vidPid"), textOrNull(system.vendorProduct));
        object.insert(QStringLiteral("serialNumber"), textOrNull(system.serialNumber));
        object.insert(QStringLiteral("inUse"), !port.holders.isEmpty());
        object.insert(QStringLiteral("heldBy"), QJsonArray::fromStringList(port.holders));
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

// "COM1  /dev/ttyUSB0  FT232R USB UART", then one indented line per fact known.
QString asText(const QList<ListedPort> &ports) {
    QString text;
    const QString indent(6, QLatin1Char(' '));
    for (const ListedPort &port : ports) {
        const SystemPort &system = port.system;
        QString head =
            (port.comNumber > 0 ? QStringLiteral("COM%1").arg(port.comNumber) : QStringLiteral("-"))
                .leftJustified(indent.size()) +
            system.path;
        if (!system.description.isEmpty())
            head += QStringLiteral("  ") + system.description;
        if (!port.variable.isEmpty())
            head += PortsCommand::tr("  （%1 による指定）").arg(port.variable);
        text += head + QLatin1Char('\n');
        const struct {
            QString label;
            QString value;
        } facts[] = {
            {PortsCommand::tr("固定名"), system.stableName},
            {PortsCommand::tr("製造元"), system.manufacturer},
            {QStringLiteral("VID:PID"), system.vendorProduct},
            {PortsCommand::tr("シリアル番号"), system.serialNumber},
            {PortsCommand::tr("使用中"), port.holders.join(QStringLiteral(", "))},
        };
        for (const auto &fact : facts)
            if (!fact.value.isEmpty())
                text += indent + fact.label + QStringLiteral(": ") + fact.value + QLatin1Char('\n');
    }
    if (ports.isEmpty())
        text = PortsCommand::tr("シリアルポートが見つかりません") + QLatin1Char('\n');
    return text;
}

}  // namespace

void describePorts(QCommandLineParser &parser) {
    parser.addOption(
        QCommandLineOption(QStringLiteral("json"), PortsCommand::tr("JSON の配列で書きます")));
}

int runPorts(const QCommandLineParser &parser, Services &services) {
    if (!parser.positionalArguments().isEmpty()) {
        services.console.error(PortsCommand::tr("余分な引数があります: %1")
                                   .arg(parser.positionalArguments().join(QLatin1Char(' '))));
        return kUsage;
    }
    const QList<ListedPort> ports = listPorts(services.resolver);
    const bool json = parser.isSet(QStringLiteral("json"));
    return services.console.writeOut(json ? asJson(ports) : asText(ports).toUtf8()) ? kSucceeded
                                                                                    : kFailed;
}

}  // namespace tavimo::cli
