#pragma once
// Which system device stands for COM1..COM9.
//
// Rule: when the environment variable TAVIMO_COM<n> is set and not empty, it names the device
// of COMn (any path, a pseudo-terminal included). Otherwise the serial ports that the system
// reports as present are ranked: built-in ports (ttyS) first, then USB adapters (ttyUSB, then
// ttyACM), each kind in number order (ttyS2 before ttyS10); COMn is the n-th of that list.
// Ports of other kinds take no rank. A COM number beyond the list has no device.

#include <QString>
#include <QStringList>
#include <functional>

namespace tavimo {

class PortResolver {
public:
    using Environment = std::function<QString(const QString &name)>;  // "" when unset
    using PortList = std::function<QStringList()>;  // device paths of the present ports

    // Resolves through the process environment and the system's present serial ports.
    PortResolver();
    // Resolves through the given environment and port list.
    PortResolver(Environment environment, PortList ports);

    // The device path of COMn, n = 1..9; empty when none stands for it.
    QString devicePath(int portNumber) const;
    // A one-line description of COMn for the port menu: its device, or that it has none.
    QString describe(int portNumber) const;

    // The name of the variable that names the device of COMn.
    static QString variableName(int portNumber);
    // The ranked ports among the given device paths, in COM order.
    static QStringList rankPorts(const QStringList &devicePaths);

private:
    QString fromEnvironment(int portNumber) const;

    Environment environment_;
    PortList ports_;
};

}  // namespace tavimo
