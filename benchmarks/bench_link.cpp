// How fast a transfer goes: nine conditions (36 units) sent by the real window to the
// stand-in device at the pace of 9600 baud (tavimo-device --paced), on a pseudo-terminal,
// against a plain blocking program that makes the same exchange with the same device: open the
// line, write a unit, block until its acknowledgement, next, close. The two take turns, run by
// run, so that both see the machine as it is. Run by hand: build/bin/bench_link (not part of
// the test run).
//
//   transfer    the window from the click on データ転送 to "転送しました"; the blocking program
//               from its open to its close; and the window's time over the program's, run by
//               run (goal at most 1.01)
//   exchange    from the first unit handed to the system to the last acknowledgement
//   opening     the port's opening, once per transfer, and its closing
//   round trip  from a unit handed to the system to its acknowledgement (3.125 ms of wire)
//   reaction    the window's own time from an acknowledgement, as the serial port announces
//               it, to the next unit's first character handed to the system
//   processor   the processor time this process spent on one transfer, window or program
//
// The same transfer to the device without --paced shows what the pseudo-terminal and the two
// processes' wake-ups cost a round trip when no wire time is spent at all.
//
// The window waits in its own event loop, as the editor does; a test's wait would sleep
// between its looks and lengthen every acknowledgement.

#include <fcntl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "link/link_messages.h"
#include "link/qt_serial_port.h"
#include "link/transfer_message.h"

using namespace tavimo;

namespace {

constexpr int kRuns = 30;
constexpr int kUnits = 36;
constexpr double kWireMs = kUnits * 3 * 10 * 1000.0 / 9600;  // 112.5 ms

// Microseconds on the system's monotonic clock.
double nowUs() {
    return std::chrono::duration<double, std::micro>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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
            emit readyRead();
        });
        connect(&port_, &SerialPort::errorOccurred, this, &SerialPort::errorOccurred);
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
        const double at = now();
        if (ackAt_ >= 0)
            reactionsUs.push_back(at - ackAt_);
        if (ackAt_ >= 0 || firstUnitAt_ < 0)  // the unit's first character
            unitAt_ = at;
        if (firstUnitAt_ < 0)
            firstUnitAt_ = at;
        ackAt_ = -1;
        return reason;
    }
    QByteArray readAll() override {
        if (ackAt_ >= 0)
            lastAckAt_ = ackAt_;
        return port_.readAll();
    }
    void discardInput() override { port_.discardInput(); }
    void close() override {
        if (firstUnitAt_ >= 0 && lastAckAt_ >= 0) {
            exchangesMs.push_back((lastAckAt_ - firstUnitAt_) / 1000.0);
            firstUnitsAtUs.push_back(firstUnitAt_);
            lastAcksAtUs.push_back(lastAckAt_);
        }
        ackAt_ = unitAt_ = lastAckAt_ = -1;
        const double start = now();
        port_.close();
        closesUs.push_back(now() - start);
    }
    bool isOpen() const override { return port_.isOpen(); }

    std::vector<double> reactionsUs, roundTripsUs, opensUs, closesUs, exchangesMs;
    std::vector<double> firstUnitsAtUs, lastAcksAtUs;  // of each transfer, on nowUs()'s clock

private:
    static double now() { return nowUs(); }

    QtSerialPort port_;
    double ackAt_ = -1;      // the acknowledgement announced last, not yet answered
    double lastAckAt_ = -1;  // the last acknowledgement read
    double unitAt_ = -1;
    double firstUnitAt_ = -1;
};

// The processor time this process has spent so far, in microseconds.
double processorUs() {
    timespec spent{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e6 + static_cast<double>(spent.tv_nsec) / 1e3;
}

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

// One transfer by a plain blocking program: open the line as the editor sets it (9600 baud,
// 8N1, raw), throw away what waits, then write each unit and block in read() until its
// acknowledgement; close. Times in milliseconds.
struct BlockingRun {
    double totalMs = 0;
    double startMs = 0;  // to the first unit handed to the system
    double exchangeMs = 0;
    double endMs = 0;  // from the last acknowledgement
    std::vector<double> roundTripsUs;
};

std::optional<BlockingRun> blockingTransfer(const QString &path,
                                            const std::vector<std::string> &units) {
    const double begun = nowUs();
    BlockingRun run;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    termios line{};
    ::tcgetattr(fd, &line);
    ::cfmakeraw(&line);
    ::cfsetspeed(&line, B9600);
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cc[VMIN] = 1;
    line.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &line);
    ::tcflush(fd, TCIFLUSH);
    double first = -1;
    double last = -1;
    for (const std::string &unit : units) {
        if (::write(fd, unit.data(), unit.size()) != static_cast<ssize_t>(unit.size()))
            break;
        const double sent = nowUs();
        if (first < 0)
            first = sent;
        char ack = 0;
        if (::read(fd, &ack, 1) != 1)
            break;
        last = nowUs();
        run.roundTripsUs.push_back(last - sent);
    }
    ::close(fd);
    const double ended = nowUs();
    if (run.roundTripsUs.size() != units.size())
        return std::nullopt;
    run.totalMs = (ended - begun) / 1000;
    run.startMs = (first - begun) / 1000;
    run.exchangeMs = (last - first) / 1000;
    run.endMs = (ended - last) / 1000;
    return run;
}

// The window's transfers and the blocking program's, kRuns each, taking turns.
struct Measured {
    std::vector<double> transfersMs;
    std::vector<double> reactionsUs, roundTripsUs, opensUs, closesUs, exchangesMs;
    std::vector<double> startsUs,
        endsUs;  // click to the first unit, last acknowledgement to message
    std::vector<double> blockingMs, blockingStartsUs, blockingExchangesMs, blockingEndsUs,
        blockingRoundTripsUs;
    std::vector<double> ratios, exchangeRatios;  // window over blocking program, run by run
    std::vector<double> processorUs, blockingProcessorUs;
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
    const std::vector<std::string> units = buildTransfer(window.document().project()).units;

    double clickedAt = 0;
    double endedAt = 0;
    QString last;
    QObject::connect(link, &DeviceLink::messageChanged, &window, [&](const QString &text) {
        endedAt = nowUs();
        last = text;
    });
    auto *transfer = window.findChild<QAbstractButton *>("Command15");
    Measured measured;
    const auto transferByWindow = [&]() -> std::optional<double> {
        QEventLoop loop;
        QObject::connect(link, &DeviceLink::busyChanged, &loop, [&loop](bool busy) {
            if (!busy)
                loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        const double spentBefore = processorUs();
        clickedAt = nowUs();
        transfer->click();
        loop.exec();
        measured.processorUs.push_back(processorUs() - spentBefore);
        if (link->isBusy() || last != QString::fromUtf8(kTransferredText) ||
            port->firstUnitsAtUs.empty())
            return std::nullopt;
        measured.startsUs.push_back(port->firstUnitsAtUs.back() - clickedAt);
        measured.endsUs.push_back(endedAt - port->lastAcksAtUs.back());
        return (endedAt - clickedAt) / 1000;
    };
    const auto transferByProgram = [&] {
        const double spentBefore = processorUs();
        std::optional<BlockingRun> run = blockingTransfer(line, units);
        measured.blockingProcessorUs.push_back(processorUs() - spentBefore);
        return run;
    };
    for (int run = 0; run < kRuns; ++run) {
        std::optional<double> byWindow;
        std::optional<BlockingRun> blocking;
        if (run % 2 == 0) {  // each goes first in half of the runs
            byWindow = transferByWindow();
            QTest::qWait(20);
            blocking = transferByProgram();
        } else {
            blocking = transferByProgram();
            QTest::qWait(20);
            byWindow = transferByWindow();
        }
        QTest::qWait(20);
        if (!byWindow || !blocking)
            return std::nullopt;
        measured.transfersMs.push_back(*byWindow);
        measured.blockingMs.push_back(blocking->totalMs);
        measured.blockingStartsUs.push_back(blocking->startMs * 1000);
        measured.blockingExchangesMs.push_back(blocking->exchangeMs);
        measured.blockingEndsUs.push_back(blocking->endMs * 1000);
        measured.blockingRoundTripsUs.insert(measured.blockingRoundTripsUs.end(),
                                             blocking->roundTripsUs.begin(),
                                             blocking->roundTripsUs.end());
        measured.ratios.push_back(*byWindow / blocking->totalMs);
    }
    device.terminate();
    device.waitForFinished(5000);
    measured.reactionsUs = port->reactionsUs;
    measured.roundTripsUs = port->roundTripsUs;
    measured.opensUs = port->opensUs;
    measured.closesUs = port->closesUs;
    measured.exchangesMs = port->exchangesMs;
    for (std::size_t i = 0; i < measured.exchangesMs.size() && i < kRuns; ++i)
        measured.exchangeRatios.push_back(measured.exchangesMs[i] /
                                          measured.blockingExchangesMs[i]);
    return measured;
}

void printRange(const char *name, const std::vector<double> &values, const char *unit,
                const char *format = "%.1f") {
    std::printf("  %-38s median ", name);
    std::printf(format, median(values));
    std::printf(" %s (", unit);
    std::printf(format, smallest(values));
    std::printf(" to ");
    std::printf(format, largest(values));
    std::printf(")\n");
}

}  // namespace

class BenchLink : public QObject {
    Q_OBJECT

private slots:
    void transferAgainstABlockingProgram();
    void lineWithoutTheWire();
};

void BenchLink::transferAgainstABlockingProgram() {
    const std::optional<Measured> m = measureTransfers({"--paced"});
    QVERIFY(m);
    std::printf(
        "transfer of %d units to the paced device, %d runs each, taking turns "
        "(wire %.1f ms):\n",
        kUnits, kRuns, kWireMs);
    printRange("window, click to message", m->transfersMs, "ms");
    printRange("blocking program, open to close", m->blockingMs, "ms");
    printRange("window / blocking, run by run", m->ratios, "", "%.4f");
    std::printf("  %-38s %.3f x wire / %.3f x wire\n", "medians against the wire",
                median(m->transfersMs) / kWireMs, median(m->blockingMs) / kWireMs);
    printRange("exchange, window", m->exchangesMs, "ms");
    printRange("exchange, blocking program", m->blockingExchangesMs, "ms");
    printRange("exchange window / blocking", m->exchangeRatios, "", "%.4f");
    printRange("start, window (click to first unit)", m->startsUs, "us", "%.0f");
    printRange("start, blocking program", m->blockingStartsUs, "us", "%.0f");
    printRange("  of which the window's opening", m->opensUs, "us", "%.0f");
    printRange("end, window (last ack to message)", m->endsUs, "us", "%.0f");
    printRange("end, blocking program", m->blockingEndsUs, "us", "%.0f");
    printRange("  of which the window's closing", m->closesUs, "us", "%.0f");
    printRange("round trip, window", m->roundTripsUs, "us", "%.0f");
    printRange("round trip, blocking program", m->blockingRoundTripsUs, "us", "%.0f");
    printRange("reaction, window", m->reactionsUs, "us");
    printRange("processor, window", m->processorUs, "us", "%.0f");
    printRange("processor, blocking program", m->blockingProcessorUs, "us", "%.0f");
}

void BenchLink::lineWithoutTheWire() {
    const std::optional<Measured> m = measureTransfers({});
    QVERIFY(m);
    std::printf("the same to the device without pace:\n");
    printRange("window, click to message", m->transfersMs, "ms", "%.2f");
    printRange("blocking program, open to close", m->blockingMs, "ms", "%.2f");
    printRange("round trip, window", m->roundTripsUs, "us", "%.0f");
    printRange("round trip, blocking program", m->blockingRoundTripsUs, "us", "%.0f");
    printRange("reaction, window", m->reactionsUs, "us");
    printRange("processor, window", m->processorUs, "us", "%.0f");
    printRange("processor, blocking program", m->blockingProcessorUs, "us", "%.0f");
}

QTEST_MAIN(BenchLink)
#include "bench_link.moc"
