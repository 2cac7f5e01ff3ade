// The ports that tavimo's --port values name, on a port list given by the test: COM numbers
// as the editor ranks them, paths, stable names, and "all" with --match.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli/port_choice.h"

using namespace tavimo;
using namespace tavimo::cli;

namespace {

QList<SystemPort> classroom() {
    const QString usb = QStringLiteral("0403:6001");
    return {
        {"/dev/ttyUSB1", "Tavimo lamp board", "FTDI", usb, "B", {}},
        {"/dev/ttyS0", {}, {}, {}, {}, {}},
        {"/dev/ttyUSB0", "Tavimo Lamp Board", "FTDI", usb, "A", {}},
        {"/dev/ttyACM0", "USB modem", {}, {}, {}, {}},
    };
}

PortResolver resolverOf(const QList<SystemPort> &ports) {
    return PortResolver([](const QString &) { return QString(); }, [ports] { return ports; });
}

// The chosen ports written "label=comNumber:path", one after the other.
QString written(const PortChoice &choice) {
    if (!choice.ok())
        return (choice.usageError ? QStringLiteral("usage: ") : QStringLiteral("failure: ")) +
               choice.error;
    QStringList ports;
    for (const ChosenPort &port : choice.ports)
        ports << QStringLiteral("%1=%2:%3")
                     .arg(port.label)
                     .arg(port.target.comNumber)
                     .arg(port.target.path);
    return ports.join(QLatin1Char(' '));
}

}  // namespace

class TestPortChoice : public QObject {
    Q_OBJECT

private slots:
    void choose_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("chosen");

        QTest::newRow("COM numbers as the editor ranks them")
            << QStringList{"COM1", "com3"} << QString() << "COM1=1:/dev/ttyS0 COM3=3:/dev/ttyUSB1";
        QTest::newRow("a COM number with no device: its link will say so")
            << QStringList{"COM7"} << QString() << "COM7=7:";
        QTest::newRow("a path that is a COM number's device")
            << QStringList{"/dev/ttyUSB0"} << QString() << "COM2=2:/dev/ttyUSB0";
        QTest::newRow("a path with no COM number")
            << QStringList{"/dev/pts/7"} << QString() << "/dev/pts/7=0:/dev/pts/7";
        QTest::newRow("the same device twice is served once")
            << QStringList{"COM2", "/dev/ttyUSB0", "COM2"} << QString() << "COM2=2:/dev/ttyUSB0";
        QTest::newRow("all with a match, in any case") << QStringList{"all"} << "lamp board"
                                                       << "COM3=3:/dev/ttyUSB1 COM2=2:/dev/ttyUSB0";
        QTest::newRow("all and one more") << QStringList{"COM1", "ALL"} << "modem"
                                          << "COM1=1:/dev/ttyS0 COM4=4:/dev/ttyACM0";
        QTest::newRow("all matching nothing")
            << QStringList{"all"} << "printer"
            << "failure: 説明に「printer」を含むシリアルポートがありません";
        QTest::newRow("all without a match")
            << QStringList{"all"} << QString()
            << "usage: --port all には、対象のポートの説明を --match TEXT で指定してください";
        QTest::newRow("a match without all") << QStringList{"COM1"} << "lamp"
                                             << "usage: --match は --port all と一緒に使います";
        QTest::newRow("no port") << QStringList() << QString()
                                 << "usage: --port でポートを指定してください";
        QTest::newRow("COM10") << QStringList{"COM10"} << QString()
                               << "usage: COM番号は COM1〜COM9 です: COM10";
    }

    void choose() {
        QFETCH(QStringList, values);
        QFETCH(QString, match);
        QFETCH(QString, chosen);
        QCOMPARE(written(choosePorts(values, match, resolverOf(classroom()))), chosen);
    }

    // A name of the stable-name folder stands for the device its link leads to.
    void stableNameAlone() {
        QTemporaryDir folder;
        const QString name = QStringLiteral("usb-FTDI_FT232R_USB_UART_A9AAA-if00-port0");
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), folder.filePath(name)));
        const PortChoice choice =
            choosePorts({name}, QString(), resolverOf(classroom()), folder.path());
        QCOMPARE(written(choice), QStringLiteral("%1=0:%1").arg(folder.filePath(name)));
    }
};

QTEST_MAIN(TestPortChoice)
#include "tst_port_choice.moc"
