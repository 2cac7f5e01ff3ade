#include "link/port_list_watcher.h"

#include <utility>

namespace tavimo {

PortListWatcher::PortListWatcher(PortResolver resolver, int intervalMs, QObject *parent)
    : QObject(parent), resolver_(std::move(resolver)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { read(false); });
}

void PortListWatcher::start() {
    if (isWatching())
        return;
    read(true);
    timer_.start();
}

void PortListWatcher::stop() {
    timer_.stop();
}

void PortListWatcher::read(bool announce) {
    ComPorts now = resolver_.resolveAll();
    if (!announce && now == ports_)
        return;
    ports_ = std::move(now);
    emit portsChanged(ports_);
}

}  // namespace tavimo
