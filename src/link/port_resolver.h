#pragma once
// Which system device stands for COM1..COM9, and what the system tells of it.
//
// Rule: when the environment variable TAVIMO_COM<n> is set and not empty, it names the device
// of COMn (any path, a pseudo-terminal included). Otherwise the serial ports that the system
// reports as present are ranked: built-in ports (ttyS) first, then USB adapters (ttyUSB, then
// ttyACM), each kind in number order (ttyS2 before ttyS10); COMn is the n-th of that list.
// Ports of other kinds take no rank. A COM number beyond the list has no device.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "model/session.h"

namespace tavimo {

// A serial port as the system reports it; the texts are empty where the system knows none.
struct SystemPort {
    QString path;  // such as /dev/ttyUSB0
    QString description;
    QString manufacturer;
    QString vendorProduct;  // "0403:6001" (VID:PID in hex) when both are known
    QString serialNumber;
    QString stableName = {};  // the name that stays across replugs: /dev/serial/by-id/...

    friend bool operator==(const SystemPort &, const SystemPort &) = default;
};

// What stands for one COM number.
struct ComPort {
    int number = 0;
    QString path;       // empty when no device stands for it
    QString variable;   // the variable that named the device; empty when the ranking did
    SystemPort system;  // what the system tells of the device (its path alone when nothing)

    friend bool operator==(const ComPort &, const ComPort &) = default;
};

using ComPorts = std::array<ComPort, kPortCount>;  // COM1 first

class PortResolver {
public:
    using Environment = std::function<QString(const QString &name)>;  // "" when unset
    using PortList = std::function<QList<SystemPort>()>;  // the present ports, in any order

    // Resolves through the process environment and the system's present serial ports.
    PortResolver();
    // Resolves through the given environment and port list.
    PortResolver(Environment environment, PortList ports);

    // COM1..COM9 and their devices, from one reading of the system's list.
    ComPorts resolveAll() const;
    // COM1..COM9 and their devices among the present ports given.
    ComPorts resolveAll(const QList<SystemPort> &present) const;
    // The ports the system reports as present now, in its order.
    QList<SystemPort> presentPorts() const;
    // The device path of COMn, n = 1..9; empty when none stands for it.
    QString devicePath(int portNumber) const;

    // The name of the variable that names the device of COMn.
    static QString variableName(int portNumber);
    // The ranked ports among the given device paths, in COM order.
    static QStringList rankPorts(const QStringList &devicePaths);

private:
    Environment environment_;
    PortList ports_;
};

// The system's present serial ports, as the system's port information gives them, each with
// its stable name where /dev/serial/by-id has one for it.
QList<SystemPort> systemSerialPorts();

// The stable names in the folder given (/dev/serial/by-id), by the device each leads to.
QHash<QString, QString> stableNames(const QString &folder);

}  // namespace tavimo
