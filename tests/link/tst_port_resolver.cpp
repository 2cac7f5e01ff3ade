// Which device stands for each COM number, and how the port menu names it.

#include <QMap>
#include <QTest>

#include "link/port_labels.h"
#include "link/port_resolver.h"

using namespace tavimo;

namespace {

// A resolver over the environment "NAME=value NAME=value" and the present ports; *reads
// counts the readings of the port list.
PortResolver resolverFor(const QString &environment, const QList<SystemPort> &ports,
                         int *reads = nullptr) {
    QMap<QString, QString> variables;
    for (const QString &entry : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    return PortResolver([variables](const QString &name) { return variables.value(name); },
                        [ports, reads] {
                            if (reads != nullptr)
                                ++*reads;
                            return ports;
                        });
}

// Present ports known by their paths alone.
QList<SystemPort> bare(const QStringList &paths) {
    QList<SystemPort> ports;
    for (const QString &path : paths)
        ports << SystemPort{path, {}, {}, {}, {}};
    return ports;
}

// An FTDI adapter, a built-in port the system says little of, and an ACM device.
const QList<SystemPort> kPlugged{
    {"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "0403:6001", "A50285BI"},
    {"/dev/ttyS0", "", "", "", ""},
    {"/dev/ttyACM0", "Pico", "Raspberry Pi", "2e8a:000a", ""},
};

}  // namespace

class TestPortResolver : public QObject {
    Q_OBJECT

private slots:
    void devicePath_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<int>("com");
        QTest::addColumn<QString>("device");

        const QStringList mixed{"/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyS10", "/dev/ttyUSB0",
                                "/dev/ttyS2"};
        QTest::newRow("built-in port first") << "" << mixed << 1 << "/dev/ttyS2";
        QTest::newRow("ttyS2 before ttyS10") << "" << mixed << 2 << "/dev/ttyS10";
        QTest::newRow("then USB adapters in number order") << "" << mixed << 3 << "/dev/ttyUSB0";
        QTest::newRow("ttyUSB before ttyACM") << "" << mixed << 4 << "/dev/ttyUSB1";
        QTest::newRow("ttyACM last") << "" << mixed << 5 << "/dev/ttyACM0";
        QTest::newRow("beyond the present ports") << "" << mixed << 6 << "";
        QTest::newRow("no ports at all") << "" << QStringList() << 1 << "";
        QTest::newRow("other kinds take no rank")
            << "" << QStringList{"/dev/ttyAMA0", "/dev/rfcomm0", "/dev/ttyUSB3"} << 1
            << "/dev/ttyUSB3";
        QTest::newRow("variable wins") << "TAVIMO_COM1=/dev/pts/5" << mixed << 1 << "/dev/pts/5";
        QTest::newRow("variable leaves the other numbers")
            << "TAVIMO_COM1=/dev/pts/5" << mixed << 2 << "/dev/ttyS10";
        QTest::newRow("variable names a number beyond the ports")
            << "TAVIMO_COM9=/dev/ttyUSB0" << QStringList() << 9 << "/dev/ttyUSB0";
        QTest::newRow("empty variable ignored") << "TAVIMO_COM1=" << mixed << 1 << "/dev/ttyS2";
    }

    void devicePath() {
        QFETCH(QString, environment);
        QFETCH(QStringList, ports);
        QFETCH(int, com);
        QFETCH(QString, device);
        QCOMPARE(resolverFor(environment, bare(ports)).devicePath(com), device);
    }

    void menuTexts_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<int>("com");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");

        QTest::newRow("built-in port: the device alone") << "" << 1 << "COM1    /dev/ttyS0"
                                                         << "COM1: /dev/ttyS0";
        QTest::newRow("USB adapter: device and description")
            << "" << 2 << "COM2    /dev/ttyUSB0 · FT232R USB UART"
            << "COM2: /dev/ttyUSB0\n製造元: FTDI\n説明: FT232R USB UART\nVID:PID: 0403:6001\n"
               "シリアル番号: A50285BI";
        QTest::newRow("no serial number")
            << "" << 3 << "COM3    /dev/ttyACM0 · Pico"
            << "COM3: /dev/ttyACM0\n製造元: Raspberry Pi\n説明: Pico\nVID:PID: 2e8a:000a";
        QTest::newRow("no device") << "" << 4 << "COM4    （なし）"
                                   << "COM4: 対応するシリアルポートがありません";
        QTest::newRow("named by variable: a pseudo-terminal")
            << "TAVIMO_COM5=/dev/pts/5" << 5 << "COM5    /dev/pts/5"
            << "COM5: /dev/pts/5（TAVIMO_COM5 による指定）";
        QTest::newRow("named by variable: a present port keeps its description")
            << "TAVIMO_COM9=/dev/ttyUSB0" << 9 << "COM9    /dev/ttyUSB0 · FT232R USB UART"
            << "COM9: /dev/ttyUSB0（TAVIMO_COM9 による指定）\n製造元: FTDI\n"
               "説明: FT232R USB UART\nVID:PID: 0403:6001\nシリアル番号: A50285BI";
    }

    void menuTexts() {
        QFETCH(QString, environment);
        QFETCH(int, com);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        const ComPorts ports = resolverFor(environment, kPlugged).resolveAll();
        const ComPort &port = ports[static_cast<std::size_t>(com - 1)];
        QCOMPARE(port.number, com);
        QCOMPARE(portMenuText(port), text);
        QCOMPARE(portToolTip(port), toolTip);
    }

    // All nine numbers come from one reading of the system's list, and a number named by its
    // variable from none.
    void systemListIsReadOnceAndOnlyWhenNeeded() {
        int reads = 0;
        const ComPorts ports = resolverFor("TAVIMO_COM1=/dev/pts/5", kPlugged, &reads).resolveAll();
        QCOMPARE(reads, 1);
        QStringList paths;
        for (const ComPort &port : ports)
            paths << port.path;
        QCOMPARE(paths, QStringList({"/dev/pts/5", "/dev/ttyUSB0", "/dev/ttyACM0", "", "", "", "",
                                     "", ""}));

        int namedReads = 0;
        const PortResolver named = resolverFor("TAVIMO_COM1=/dev/pts/5", kPlugged, &namedReads);
        QCOMPARE(named.devicePath(1), QStringLiteral("/dev/pts/5"));
        QCOMPARE(namedReads, 0);
        QCOMPARE(named.devicePath(2), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(namedReads, 1);
    }
};

QTEST_APPLESS_MAIN(TestPortResolver)
#include "tst_port_resolver.moc"
