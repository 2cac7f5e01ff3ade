#pragma once
// Ctrl+C (SIGINT) and SIGTERM as an event of the event loop, so that talking to devices can be
// stopped cleanly. The first signal is announced; after it the signals have their usual
// effect again, so that a second Ctrl+C ends the program at once.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace tavimo::cli {

class InterruptWatch final : public QObject {
    Q_OBJECT

public:
    explicit InterruptWatch(QObject *parent = nullptr);
    ~InterruptWatch() override;

signals:
    void interrupted();

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tavimo::cli
