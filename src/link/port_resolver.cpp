#include "link/port_resolver.h"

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

QStringList systemPorts() {
    QStringList paths;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        paths << info.systemLocation();
    return paths;
}

QString processEnvironment(const QString &name) {
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

}  // namespace

PortResolver::PortResolver() : PortResolver(processEnvironment, systemPorts) {}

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

QString PortResolver::fromEnvironment(int portNumber) const {
    return environment_ ? environment_(variableName(portNumber)) : QString();
}

QString PortResolver::devicePath(int portNumber) const {
    const QString named = fromEnvironment(portNumber);
    if (!named.isEmpty())
        return named;
    const QStringList ranked = rankPorts(ports_ ? ports_() : QStringList());
    return portNumber >= 1 && portNumber <= ranked.size() ? ranked[portNumber - 1] : QString();
}

QString PortResolver::describe(int portNumber) const {
    const QString path = devicePath(portNumber);
    if (path.isEmpty())
        return QStringLiteral("COM%1: 対応するシリアルポートがありません").arg(portNumber);
    if (!fromEnvironment(portNumber).isEmpty())
        return QStringLiteral("COM%1: %2（%3 による指定）")
            .arg(portNumber)
            .arg(path, variableName(portNumber));
    return QStringLiteral("COM%1: %2").arg(portNumber).arg(path);
}

}  // namespace tavimo
