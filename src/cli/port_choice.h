#pragma once
// The ports that the --port values name. A value is COMn (the editor's numbering, 1..9), a
// device path, a stable name (/dev/serial/by-id/…, or just the name in that folder), or "all":
// every present port whose description holds the --match text (in any case). A port named
// twice is served once.

#include <QList>
#include <QString>
#include <QStringList>

#include "link/device_link.h"
#include "link/port_resolver.h"

namespace tavimo::cli {

// One port to serve, and how its line is headed.
struct ChosenPort {
    QString label;  // "COM3", or the device's path when it has no COM number
    LinkTarget target;

    friend bool operator==(const ChosenPort &, const ChosenPort &) = default;
};

struct PortChoice {
    QList<ChosenPort> ports;
    QString error;            // why the values name no port; empty when they do
    bool usageError = false;  // the error is a mistake on the command line

    bool ok() const { return error.isEmpty(); }
};

// The ports named by values (and match, for "all"), through the resolver's view of the
// system; stableFolder is where stable names live.
PortChoice choosePorts(const QStringList &values, const QString &match,
                       const PortResolver &resolver,
                       const QString &stableFolder = QStringLiteral("/dev/serial/by-id"));

}  // namespace tavimo::cli
