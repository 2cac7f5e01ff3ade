#include "link/port_resolver.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>
#include <utility>

namespace tavimo {

namespace {

const QStringList kKinds = {QStringLiteral("ttyS"), QStringLiteral("ttyUSB"),
                            QStringLiteral("ttyACM")};

// Rank of a device path: its kind's place in kKinds and its number; kind -1 when unranked.
std::pair<int, int> rankOf(const QString &devicePath) {
    static const QRegularExpression pattern(QStringLiteral("^(ttyS|ttyUSB|ttyACM)(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(QFileInfo(devicePath).fileName());
    if (!match.hasMatch())
        return {-1, 0};
    return {static_cast<int>(kKinds.indexOf(match.captured(1))), match.captured(2).toInt()};
}

QString hex4(quint16 value) {
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

QString processEnvironment(const QString &name) {
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

}  // namespace

QHash<QString, QString> stableNames(const QString &folder) {
    QHash<QString, QString> names;
    const QDir links(folder);
    for (const QFileInfo &link : links.entryInfoList(QDir::System | QDir::Files)) {
        const QString device = link.canonicalFilePath();
        if (link.isSymLink() && !device.isEmpty())
            names.insert(device, link.absoluteFilePath());
    }
    return names;
}

QList<SystemPort> systemSerialPorts() {
    const QHash<QString, QString> stable = stableNames(QStringLiteral("/dev/serial/by-id"));
    QList<SystemPort> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        SystemPort port;
        port.path = info.systemLocation();
        port.description = info.description().trimmed();
        port.manufacturer = info.manufacturer().trimmed();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            port.vendorProduct =
                hex4(info.vendorIdentifier()) + QLatin1Char(':') + hex4(info.productIdentifier());
        port.serialNumber = info.serialNumber().trimmed();
        port.stableName = stable.value(QFileInfo(port.path).canonicalFilePath());
        ports << port;
    }
    return ports;
}

PortResolver::PortResolver() : PortResolver(processEnvironment, systemSerialPorts) {}

PortResolver::PortResolver(Environment environment, PortList ports)
    : environment_(std::move(environment)), ports_(std::move(ports)) {}

QString PortResolver::variableName(int portNumber) {
    return QStringLiteral("TAVIMO_COM%1").arg(portNumber);
}

QStringList PortResolver::rankPorts(const QStringList &devicePaths) {
    QStringList ranked;
    for (const QString &path : devicePaths)
        if (rankOf(path).first >= 0 && !ranked.contains(path))
            ranked << path;
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const QString &a, const QString &b) { return rankOf(a) < rankOf(b); });
    return ranked;
}

QList<SystemPort> PortResolver::presentPorts() const {
    return ports_ ? ports_() : QList<SystemPort>();
}

ComPorts PortResolver::resolveAll() const {
    return resolveAll(presentPorts());
}

ComPorts PortResolver::resolveAll(const QList<SystemPort> &present) const {
    QStringList paths;
    for (const SystemPort &port : present)
        paths << port.path;
    const QStringList ranked = rankPorts(paths);
    ComPorts all;
    for (int n = 1; n <= kPortCount; ++n) {
        ComPort &com = all[static_cast<std::size_t>(n - 1)];
        com.number = n;
        const QString named = environment_ ? environment_(variableName(n)) : QString();
        if (!named.isEmpty()) {
            com.path = named;
            com.variable = variableName(n);
        } else if (n <= ranked.size()) {
            com.path = ranked[n - 1];
        }
        com.system.path = com.path;
        for (const SystemPort &port : present)
            if (!com.path.isEmpty() && port.path == com.path)
                com.system = port;
    }
    return all;
}

QString PortResolver::devicePath(int portNumber) const {
    if (portNumber < 1 || portNumber > kPortCount)
        return {};
    // A number named by its variable needs no look at the system's ports, which is slow.
    if (const QString named = environment_ ? environment_(variableName(portNumber)) : QString();
        !named.isEmpty())
        return named;
    return resolveAll()[static_cast<std::size_t>(portNumber - 1)].path;
}

}  // namespace tavimo
