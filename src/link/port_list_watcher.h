#pragma once
// Watches the system's serial ports while someone looks at them (the port menu is open): it
// reads the list at once, then at most once per interval, and says when it has changed. While
// stopped, it reads nothing: the list is slow to read.

#include <QObject>
#include <QTimer>

#include "link/port_resolver.h"

namespace tavimo {

class PortListWatcher final : public QObject {
    Q_OBJECT

public:
    // Reads through resolver, every intervalMs while started.
    explicit PortListWatcher(PortResolver resolver, int intervalMs = 1000,
                             QObject *parent = nullptr);

    // Reads the list now and announces it, then watches it. Nothing when started already.
    void start();
    // Stops reading. The last list read is kept.
    void stop();
    bool isWatching() const { return timer_.isActive(); }
    // The list as last read.
    const ComPorts &ports() const { return ports_; }

signals:
    // The list as read at start, and each time it differs from the one before.
    void portsChanged(const tavimo::ComPorts &ports);

private:
    void read(bool announce);

    PortResolver resolver_;
    QTimer timer_;
    ComPorts ports_{};
};

}  // namespace tavimo

Q_DECLARE_METATYPE(tavimo::ComPorts)
