#pragma once
// A port known by what it is, not by where it is now. A COM number is a rank among the ports
// present, so after a replug it may stand for another device; an identity names the device:
//
//   stable name       /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A9XYZ-if00-port0, where the
//                     system gives one (USB adapters)
//   VID:PID + serial  "0403:6001" and "A9XYZ", where both are known and there is no stable name
//   path              /dev/ttyS0, or a path the user typed (a pseudo-terminal included)
//
// identityOf gives a port's identity, comNumberOf finds the COM number that stands for an
// identity now, and identityText / identityFromText keep it as one line of text.

#include <QString>
#include <optional>

#include "link/port_resolver.h"

namespace tavimo {

struct PortIdentity {
    enum class Kind { StableName, UsbSerial, Path };
    Kind kind = Kind::Path;
    QString name;          // the stable name, the VID:PID, or the path
    QString serialNumber;  // UsbSerial only

    friend bool operator==(const PortIdentity &, const PortIdentity &) = default;
};

// The identity of a port as the system reports it: its stable name where it has one, else its
// VID:PID and serial number where both are known, else its path.
PortIdentity identityOf(const SystemPort &port);
// The identity of a device path typed by the user: the path itself.
PortIdentity pathIdentity(const QString &path);

// Whether the present port is the one with this identity.
bool isPort(const PortIdentity &identity, const SystemPort &port);
// The COM number (1..9) that stands for the identity among the ports given; 0 when none does.
int comNumberOf(const PortIdentity &identity, const ComPorts &ports);

// The identity as one line, for settings: "by-id:/dev/serial/by-id/…", "usb:0403:6001:A9XYZ",
// "path:/dev/ttyS0".
QString identityText(const PortIdentity &identity);
// The identity of such a line; nothing for a line that is none.
std::optional<PortIdentity> identityFromText(const QString &text);

}  // namespace tavimo
