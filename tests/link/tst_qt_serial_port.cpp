// The serial port on the system's devices: why an open fails, in the user's words. The opens
// are tried on real device nodes (pseudo-terminals) from another process: a refused one as an
// ordinary user, since the superuser is refused nothing, and one of a port in use.

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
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

    // A real device node that an ordinary user may not open: a pseudo-terminal closed to all.
    void deniedDeviceNamesItsGroup() {
        device::PseudoTerminal terminal;
        QCOMPARE(terminal.open(), std::string());
        const QString path = QString::fromStdString(terminal.path());
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0) == 0);
        const QString group = QFileInfo(path).group();
        QVERIFY(!group.isEmpty());

        const auto answer = runAsOrdinaryUser([&path] {
            QtSerialPort port;
            const QString reason = port.open(path);
            return (reason + (port.isOpen() ? "|open" : "|closed")).toUtf8();
        });
        QVERIFY(answer.has_value());
        const QString text = QString::fromUtf8(*answer);
        QVERIFY2(text.startsWith(QStringLiteral("アクセスが許可されていません。")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("グループ「%1」").arg(group)), qPrintable(text));
        QVERIFY2(text.endsWith("|closed"), qPrintable(text));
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
