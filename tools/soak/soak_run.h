#pragma once
// The soak of the device link: cycles of a transfer then a read-in through the link the editor
// uses, on COM1 and COM2 in turn, in normal and life mode in turn, with random content. Every
// read-in must bring back what was sent; what did not, and the resident memory at the start and
// at the end, go into the report.

#include <QObject>
#include <QString>
#include <optional>
#include <random>

#include "link/device_link.h"

namespace tavimo::soak {

struct SoakReport {
    int cycles = 0;      // cycles run
    int mismatches = 0;  // read-ins that brought back other content than was sent
    int failures = 0;    // transfers or read-ins that did not succeed
    long startKb = 0;    // resident memory before the first cycle
    long warmKb = 0;     // after the first cycle
    long endKb = 0;      // after the last cycle
};

// The resident memory of this process in kB, 0 when unknown.
long residentKb();

class SoakRun : public QObject {
    Q_OBJECT

public:
    // Runs cycles on link, with content drawn from seed; cycle i uses COM1 + i % 2.
    SoakRun(DeviceLink &link, int cycles, unsigned seed);

    // Starts the first cycle; finished() comes after the last.
    void start();
    const SoakReport &report() const { return report_; }

signals:
    void finished();

private:
    enum class Step { Transfer, ReadIn };

    void beginCycle();
    void onOperationEnded();
    void afterTransfer();
    void afterReadIn();
    void endCycle();
    void complain(const char *what, const QString &detail);

    DeviceLink &link_;
    int cycles_ = 0;
    std::mt19937 random_;
    SoakReport report_;
    Step step_ = Step::Transfer;
    int portNumber_ = 1;
    Project sent_;
    QString message_;
    std::optional<DeviceContent> received_;
};

}  // namespace tavimo::soak
