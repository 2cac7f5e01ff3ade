// The serial port on the system's devices: why an open fails, in the user's words. A refused
// open is tried on a real device node as an ordinary user, since the superuser is refused
// nothing.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include "link/qt_serial_port.h"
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
        const int primary = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(primary >= 0);
        const auto closePrimary = qScopeGuard([primary] { ::close(primary); });
        QVERIFY(::grantpt(primary) == 0 && ::unlockpt(primary) == 0);
        const QString path = QString::fromLocal8Bit(::ptsname(primary));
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
};

QTEST_MAIN(TestQtSerialPort)
#include "tst_qt_serial_port.moc"
