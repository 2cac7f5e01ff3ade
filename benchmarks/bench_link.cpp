// How fast a transfer goes against the wire: nine conditions (36 units) sent by the real window
// to the stand-in device at the pace of 9600 baud (tavimo-device --paced), on a
// pseudo-terminal. Run by hand: build/bin/bench_link (not part of the test run).
//
//   transfer    from the click on データ転送 to "転送しました", against the wire time of
//               36 units x 3 characters at 9600 baud 8N1 (112.5 ms)
//   exchange    from the first unit handed to the system to the last acknowledgement
//   opening     the port's opening, once per transfer
//   round trip  from a unit handed to the system to its acknowledgement (3.125 ms of wire)
//   reaction    the editor's own time from an acknowledgement, as the serial port announces
//               it, to the next unit handed to the system (both characters written)
//
// The same transfer to the device without --paced shows what the pseudo-terminal and the two
// processes' wake-ups cost a round trip when no wire time is spent at all.
//
// The window waits in its own event loop, as the editor does; a test's wait would sleep
// between its looks and lengthen every acknowledgement.

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "link/link_messages.h"
#include "link/qt_serial_port.h"

using namespace tavimo;

namespace {

constexpr int kRuns = 30;
constexpr int kUnits = 36;
constexpr double kWireMs = kUnits * 3 * 10 * 1000.0 / 9600;  // 112.5 ms

// The system's serial port, timing what passes through it. Its write hands the bytes to the
// system before it returns, so the time after it is when they left.
class TimedPort final : public SerialPort {
    Q_OBJECT

public:
    TimedPort() {
        connect(&port_, &SerialPort::readyRead, this, [this] {
            ackAt_ = now();
            if (unitAt_ >= 0)
                roundTripsUs.push_back(ackAt_ - unitAt_);
            writesSinceAck_ = 0;
            emit readyRead();
        });
        connect(&port_, &SerialPort::errorOccurred, this, &SerialPort::errorOccurred);
        clock_.start();
    }
    QString open(const QString &devicePath) override {
        const double start = now();
        const QString reason = port_.open(devicePath);
        opensUs.push_back(now() - start);
        firstUnitAt_ = -1;
        return reason;
    }
    QString write(const QByteArray &bytes) override {
        const QString reason = port_.write(bytes);
        unitAt_ = now();
        if (firstUnitAt_ < 0)
            firstUnitAt_ = unitAt_;
        if (ackAt_ >= 0 && ++writesSinceAck_ == 2) {
            reactionsUs.push_back(unitAt_ - ackAt_);
            ackAt_ = -1;
        }
        return reason;
    }
    QByteArray readAll() override { return port_.readAll(); }
    void discardInput() override { port_.discardInput(); }
    void close() override {
        if (firstUnitAt_ >= 0 && ackAt_ >= 0)
            exchangesMs.push_back((ackAt_ - firstUnitAt_) / 1000.0);
        ackAt_ = unitAt_ = -1;
        port_.close();
    }
    bool isOpen() const override { return port_.isOpen(); }

    std::vector<double> reactionsUs, roundTripsUs, opensUs, exchangesMs;

private:
    double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1000.0; }

    QtSerialPort port_;
    QElapsedTimer clock_;
    double ackAt_ = -1;
    double unitAt_ = -1;
    double firstUnitAt_ = -1;
    int writesSinceAck_ = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double largest(const std::vector<double> &values) {
    return *std::max_element(values.begin(), values.end());
}

double smallest(const std::vector<double> &values) {
    return *std::min_element(values.begin(), values.end());
}

// Nine pages in use, each a different pattern and action.
void writeNineConditions(EditableState &state) {
    for (int page = 1; page <= kEditorPages; ++page) {
        state.project.conditions.patterns[page].fill(static_cast<Value>(page % 3));
        state.project.conditions.actions[page] = static_cast<Action>(page % 4);
    }
    state.project.pageCount = kEditorPages;
    state.project.board.at(0) = 1;
}

// Transfers nine conditions kRuns times to tavimo-device started with the options given.
struct Measured {
    std::vector<double> transfersMs;
    std::vector<double> reactionsUs, roundTripsUs, opensUs, exchangesMs;
};

std::optional<Measured> measureTransfers(const QStringList &deviceOptions) {
    QProcess device;
    device.setProgram(QCoreApplication::applicationDirPath() + "/tavimo-device");
    device.setArguments(deviceOptions);
    device.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    device.start();
    if (!device.waitForStarted(5000) || !device.waitForReadyRead(5000))
        return std::nullopt;
    const QString line = QString::fromLocal8Bit(device.readLine()).trimmed();

    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    if (!pictures)
        return std::nullopt;
    WindowServices services = systemServices();
    TimedPort *port = nullptr;
    services.link = std::make_unique<DeviceLink>(
        [&port] {
            auto made = std::make_unique<TimedPort>();
            port = made.get();
            return made;
        },
        PortResolver(
            [line](const QString &name) { return name == "TAVIMO_COM1" ? line : QString(); },
            [] { return QList<SystemPort>(); }),
        LinkLimits());
    DeviceLink *link = services.link.get();
    MainWindow window(*pictures, std::move(services));
    window.show();
    window.document().edit(QStringLiteral("nine"), writeNineConditions);

    QElapsedTimer clock;
    qint64 endedAt = 0;
    QString last;
    QObject::connect(link, &DeviceLink::messageChanged, &window, [&](const QString &text) {
        endedAt = clock.nsecsElapsed();
        last = text;
    });
    auto *transfer = window.findChild<QAbstractButton *>("Command15");
    Measured measured;
    for (int run = 0; run < kRuns; ++run) {
        QEventLoop loop;
        QObject::connect(link, &DeviceLink::busyChanged, &loop, [&loop](bool busy) {
            if (!busy)
                loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        clock.start();
        transfer->click();
        loop.exec();
        if (link->isBusy() || last != QString::fromUtf8(kTransferredText))
            return std::nullopt;
        measured.transfersMs.push_back(static_cast<double>(endedAt) / 1e6);
        QTest::qWait(20);
    }
    device.terminate();
    device.waitForFinished(5000);
    measured.reactionsUs = port->reactionsUs;
    measured.roundTripsUs = port->roundTripsUs;
    measured.opensUs = port->opensUs;
    measured.exchangesMs = port->exchangesMs;
    return measured;
}

}  // namespace

class BenchLink : public QObject {
    Q_OBJECT

private slots:
    void transferAgainstTheWire();
    void lineWithoutTheWire();
};

void BenchLink::transferAgainstTheWire() {
    const std::optional<Measured> m = measureTransfers({"--paced"});
    QVERIFY(m);
    std::printf("transfer of %d units to the paced device, %d runs (wire %.1f ms):\n", kUnits,
                kRuns, kWireMs);
    std::printf(
        "  click to message  median %.1f ms (%.3f x wire), best %.1f ms (%.3f x), "
        "worst %.1f ms\n",
        median(m->transfersMs), median(m->transfersMs) / kWireMs, smallest(m->transfersMs),
        smallest(m->transfersMs) / kWireMs, largest(m->transfersMs));
    std::printf("  exchange          median %.1f ms (%.3f x wire), best %.1f ms (%.3f x)\n",
                median(m->exchangesMs), median(m->exchangesMs) / kWireMs, smallest(m->exchangesMs),
                smallest(m->exchangesMs) / kWireMs);
    std::printf("  opening the port  median %.2f ms\n", median(m->opensUs) / 1000);
    std::printf("  round trip        median %.0f us (3125 us of wire)\n", median(m->roundTripsUs));
    std::printf("  reaction          median %.1f us, max %.1f us (%zu acknowledgements)\n",
                median(m->reactionsUs), largest(m->reactionsUs), m->reactionsUs.size());
}

void BenchLink::lineWithoutTheWire() {
    const std::optional<Measured> m = measureTransfers({});
    QVERIFY(m);
    std::printf("the same to the device without pace:\n");
    std::printf("  click to message  median %.2f ms\n", median(m->transfersMs));
    std::printf("  round trip        median %.0f us\n", median(m->roundTripsUs));
    std::printf("  reaction          median %.1f us\n", median(m->reactionsUs));
}

QTEST_MAIN(BenchLink)
#include "bench_link.moc"
