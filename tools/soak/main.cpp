// tavimo-soak: a soak of the device link against the virtual device. Starts two tavimo-device
// programs, one answering at once (COM1) and one at the pace of 9600 baud (COM2), and runs
// N cycles of a transfer then a read-in through the link the editor uses. The exit code is 0
// only when no read-in differed from what was sent, nothing failed, and the resident memory grew
// by less than 1 MB.
//
// Usage: tavimo-soak N [--seed S]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <random>

#include "link/device_link.h"
#include "link/qt_serial_port.h"
#include "soak_run.h"

using namespace tavimo;
using namespace tavimo::soak;

namespace {

constexpr long kGrowthLimitKb = 1024;

// A virtual device, started with the options given; its line, or empty when it did not start.
QString startDevice(QProcess &device, const QStringList &options) {
    device.setProgram(QCoreApplication::applicationDirPath() + "/tavimo-device");
    device.setArguments(options);
    device.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    device.start();
    if (!device.waitForStarted(5000) || !device.waitForReadyRead(5000))
        return {};
    return QString::fromLocal8Bit(device.readLine()).trimmed();
}

void stopDevice(QProcess &device) {
    device.terminate();
    if (!device.waitForFinished(5000))
        device.kill();
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool countOk = false;
    const int cycles = args.value(0).toInt(&countOk);
    bool seedOk = true;
    const unsigned seed =
        args.size() == 3 && args[1] == "--seed" ? args[2].toUInt(&seedOk) : std::random_device{}();
    if (!countOk || cycles < 1 || !seedOk || (args.size() != 1 && args.size() != 3)) {
        std::fprintf(stderr, "usage: tavimo-soak N [--seed S]\n");
        return 2;
    }

    QProcess normal;
    QProcess paced;
    const QString normalLine = startDevice(normal, {});
    const QString pacedLine = startDevice(paced, {QStringLiteral("--paced")});
    if (normalLine.isEmpty() || pacedLine.isEmpty()) {
        std::fprintf(stderr, "tavimo-soak: the virtual devices did not start\n");
        return 1;
    }
    const PortResolver ports(
        [&](const QString &name) {
            if (name == PortResolver::variableName(1))
                return normalLine;
            return name == PortResolver::variableName(2) ? pacedLine : QString();
        },
        [] { return QList<SystemPort>(); });
    auto link = std::make_unique<DeviceLink>([] { return std::make_unique<QtSerialPort>(); }, ports,
                                             LinkLimits());

    std::printf("soak: %d cycles, seed %u; COM1 %s (at once), COM2 %s (9600 baud)\n", cycles, seed,
                qPrintable(normalLine), qPrintable(pacedLine));
    std::fflush(stdout);
    SoakRun run(*link, cycles, seed);
    QObject::connect(&run, &SoakRun::finished, &app, &QCoreApplication::quit);
    QElapsedTimer clock;
    clock.start();
    run.start();
    app.exec();
    const double seconds = double(clock.elapsed()) / 1000.0;

    link.reset();
    stopDevice(normal);
    stopDevice(paced);

    const SoakReport &report = run.report();
    const long growth = report.endKb - report.startKb;
    std::printf("soak: %d cycles in %.1f s (%.0f ms a cycle): %d mismatches, %d failures\n",
                report.cycles, seconds, 1000.0 * seconds / report.cycles, report.mismatches,
                report.failures);
    std::printf(
        "soak: resident memory %ld kB at the start, %ld kB after the first cycle, "
        "%ld kB at the end: %+ld kB\n",
        report.startKb, report.warmKb, report.endKb, growth);
    const bool passed = report.mismatches == 0 && report.failures == 0 && growth < kGrowthLimitKb;
    std::printf("soak: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
