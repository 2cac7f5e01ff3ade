// The serial port on the system's devices: why an open fails, in the user's words.

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "link/qt_serial_port.h"

using namespace tavimo;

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

    void permissionDeniedNamesTheGroup() {
        const QString path = QDir::temp().filePath(QStringLiteral("tavimo-locked-port"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        file.setPermissions(QFileDevice::Permissions());
        const QString group = QFileInfo(path).group();
        const QString reason = permissionReasonAsOrdinaryUser(path);
        file.remove();
        QVERIFY2(reason.contains(group), qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral("アクセスが許可されていません")),
                 qPrintable(reason));
    }

private:
    // The reason a refused open gives an ordinary user. The superuser is never refused, so it
    // asks in a child process that runs as "nobody".
    static QString permissionReasonAsOrdinaryUser(const QString &path) {
        if (geteuid() != 0)
            return openFailureReason(QSerialPort::PermissionError, path, QString());
        const passwd *nobody = getpwnam("nobody");
        int channel[2];
        if (nobody == nullptr || pipe(channel) != 0)
            return QStringLiteral("no user nobody to ask as");
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
                _exit(1);
            const QByteArray reason =
                openFailureReason(QSerialPort::PermissionError, path, QString()).toUtf8();
            const bool written = write(channel[1], reason.constData(),
                                       static_cast<size_t>(reason.size())) == reason.size();
            _exit(written ? 0 : 1);
        }
        close(channel[1]);
        QByteArray reason;
        char buffer[512];
        for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
            reason.append(buffer, count);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return QString::fromUtf8(reason);
    }
};

QTEST_MAIN(TestQtSerialPort)
#include "tst_qt_serial_port.moc"
