// The serial port on the system's devices: why an open fails, in the user's words. The opens
// are tried on real device nodes (pseudo-terminals) from another process: one of a port in use
// here, refused ones in tst_port_access.

#include <QTest>

#include "link/qt_serial_port.h"
#include "pseudo_terminal.h"
#include "support/ordinary_user.h"

using namespace tavimo;
using namespace tavimo::test;

class TestQtSerialPort : public QObject {
    Q_OBJECT

private slots:
    void systemPortOpenFailures_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("reason");
        QTest::newRow("absent device")
            << "/dev/tavimo-no-such-port" << QStringLiteral("デバイスが見つかりません");
    }

    void systemPortOpenFailures() {
        QFETCH(QString, device);
        QFETCH(QString, reason);
        QtSerialPort port;
        QCOMPARE(port.open(device), reason);
        QVERIFY(!port.isOpen());
    }

    // A port that another program holds open: the editor says so, and does not open it too.
    void portInUseSaysSo() {
        device::PseudoTerminal terminal;
        QCOMPARE(terminal.open(), std::string());
        const QString path = QString::fromStdString(terminal.path());
        QtSerialPort holder;
        QCOMPARE(holder.open(path), QString());

        const auto answer = runInChildProcess([&path] {
            QtSerialPort port;
            const QString reason = port.open(path);
            return (reason + (port.isOpen() ? "|open" : "|closed")).toUtf8();
        });
        QVERIFY(answer.has_value());
        QCOMPARE(QString::fromUtf8(*answer), QStringLiteral("ほかのプログラムが使用中です|closed"));
    }
};

QTEST_MAIN(TestQtSerialPort)
#include "tst_qt_serial_port.moc"
