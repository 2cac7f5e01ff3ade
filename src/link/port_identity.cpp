#include "link/port_identity.h"

namespace tavimo {

namespace {

const QString kStablePrefix = QStringLiteral("by-id:");
const QString kUsbPrefix = QStringLiteral("usb:");
const QString kPathPrefix = QStringLiteral("path:");

}  // namespace

PortIdentity identityOf(const SystemPort &port) {
    if (!port.stableName.isEmpty())
        return {PortIdentity::Kind::StableName, port.stableName, QString()};
    if (!port.vendorProduct.isEmpty() && !port.serialNumber.isEmpty())
        return {PortIdentity::Kind::UsbSerial, port.vendorProduct, port.serialNumber};
    return pathIdentity(port.path);
}

PortIdentity pathIdentity(const QString &path) {
    return {PortIdentity::Kind::Path, path, QString()};
}

bool isPort(const PortIdentity &identity, const SystemPort &port) {
    switch (identity.kind) {
        case PortIdentity::Kind::StableName:
            return port.stableName == identity.name;
        case PortIdentity::Kind::UsbSerial:
            return port.vendorProduct == identity.name &&
                   port.serialNumber == identity.serialNumber;
        case PortIdentity::Kind::Path:
            break;
    }
    return !port.path.isEmpty() && port.path == identity.name;
}

int comNumberOf(const PortIdentity &identity, const ComPorts &ports) {
    for (const ComPort &port : ports)
        if (!port.path.isEmpty() && isPort(identity, port.system))
            return port.number;
    return 0;
}

QString identityText(const PortIdentity &identity) {
    switch (identity.kind) {
        case PortIdentity::Kind::StableName:
            return kStablePrefix + identity.name;
        case PortIdentity::Kind::UsbSerial:
            return kUsbPrefix + identity.name + QLatin1Char(':') + identity.serialNumber;
        case PortIdentity::Kind::Path:
            break;
    }
    return kPathPrefix + identity.name;
}

std::optional<PortIdentity> identityFromText(const QString &text) {
    if (text.startsWith(kStablePrefix) && text.size() > kStablePrefix.size())
        return PortIdentity{PortIdentity::Kind::StableName, text.mid(kStablePrefix.size()), {}};
    if (text.startsWith(kPathPrefix) && text.size() > kPathPrefix.size())
        return pathIdentity(text.mid(kPathPrefix.size()));
    if (text.startsWith(kUsbPrefix)) {
        // "usb:VVVV:PPPP:SERIAL": the serial number may itself hold colons.
        const QString rest = text.mid(kUsbPrefix.size());
        const int second = static_cast<int>(rest.indexOf(QLatin1Char(':'), 5));
        if (rest.size() > 10 && rest.at(4) == QLatin1Char(':') && second == 9)
            return PortIdentity{PortIdentity::Kind::UsbSerial, rest.left(9), rest.mid(10)};
    }
    return std::nullopt;
}

}  // namespace tavimo
