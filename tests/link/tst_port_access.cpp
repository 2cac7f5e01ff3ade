// A serial device that Linux will not open for lack of permission: the message names the
// reason and the remedy from the device file itself. Tried for real on pseudo-terminals whose
// owner, group and permissions are set as the case needs, opened as an ordinary user (when
// the tests run as root, "nobody"; the superuser is refused nothing).

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTest>

#include "link/port_access.h"
#include "link/qt_serial_port.h"
#include "pseudo_terminal.h"
#include "support/ordinary_user.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

DeviceAccess facts(bool owned, bool groupMayUse, bool userInGroup, bool processInGroup) {
    DeviceAccess access;
    access.path = QStringLiteral("/dev/ttyUSB0");
    access.permissions = QStringLiteral("crw-rw----");
    access.owner = QStringLiteral("root");
    access.group = QStringLiteral("dialout");
    access.userName = QStringLiteral("ann");
    access.ownedByUs = owned;
    access.groupMayUse = groupMayUse;
    access.userInGroup = userInGroup;
    access.processInGroup = processInGroup;
    return access;
}

// The group that serial devices usually belong to, on this system.
gid_t serialGroup() {
    for (const char *name : {"dialout", "uucp", "tty"})
        if (const group *entry = ::getgrnam(name))
            return entry->gr_gid;
    return 5;
}

QString groupName(gid_t gid) {
    const group *entry = ::getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

}  // namespace

Q_DECLARE_METATYPE(tavimo::DeviceAccess)

class TestPortAccess : public QObject {
    Q_OBJECT

private slots:
    void reasonFromTheFacts_data() {
        QTest::addColumn<DeviceAccess>("access");
        QTest::addColumn<QString>("reason");
        const QString join = QStringLiteral(
            "アクセスが許可されていません。このデバイスはグループ「dialout」のものです。"
            "sudo usermod -aG dialout ann でユーザーをグループに加えてください"
            "（次のログインから有効になります）");
        const QString relogin = QStringLiteral(
            "アクセスが許可されていません。ユーザー ann はこのデバイスのグループ「dialout」に"
            "入っていますが、今のログインはそれより前に始まっています。ログインし直してください");
        const QString plain = QStringLiteral(
            "アクセスが許可されていません（/dev/ttyUSB0 の権限 crw-rw----、所有者 root、"
            "グループ dialout）");
        QTest::newRow("not in the group") << facts(false, true, false, false) << join;
        QTest::newRow("joined since the login") << facts(false, true, true, false) << relogin;
        QTest::newRow("owner: its own permissions decide")
            << facts(true, true, false, false) << plain;
        QTest::newRow("the group may not use it either")
            << facts(false, false, false, false) << plain;
        QTest::newRow("in the group, refused all the same")
            << facts(false, true, true, true) << plain;
        QTest::newRow("nothing known") << DeviceAccess{} << "アクセスが許可されていません";
    }

    void reasonFromTheFacts() {
        QFETCH(DeviceAccess, access);
        QFETCH(QString, reason);
        QCOMPARE(accessDeniedReason(access), reason);
    }

    // Real device nodes, opened as an ordinary user through the system's serial port. The
    // cases of a group need the superuser to give the node away (CI runs as root); run as an
    // ordinary user, the node stays the user's own, closed even to its owner.
    void refusedOpenSaysWhy_data() {
        QTest::addColumn<int>("group");  // the node's group; -1: left as it is
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("openerGroup");  // the opener's primary group; -1: its own
        QTest::addColumn<QString>("reason");   // %1: the node's group, %2: its path
        const QString join = QStringLiteral(
            "アクセスが許可されていません。このデバイスはグループ「%1」のものです。"
            "sudo usermod -aG %1 nobody でユーザーをグループに加えてください"
            "（次のログインから有効になります）");
        const QString relogin = QStringLiteral(
            "アクセスが許可されていません。ユーザー nobody はこのデバイスのグループ「%1」に"
            "入っていますが、今のログインはそれより前に始まっています。ログインし直してください");
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QTest::newRow("not in the device's group") << int(serialGroup()) << 0660 << -1 << join;
            // nobody's own group is in the group database; the opener runs without it.
            QTest::newRow("in the group since the login")
                << int(nobody->pw_gid) << 0660 << int(serialGroup()) << relogin;
            QTest::newRow("closed to all") << -1 << 0 << -1
                                           << "アクセスが許可されていません（%2 の権限 "
                                              "c---------、所有者 root、グループ %1）";
        } else {
            const QString user = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
            QTest::newRow("closed even to its owner")
                << -1 << 0 << -1
                << "アクセスが許可されていません（%2 の権限 c---------、所有者 " + user +
                       "、グループ %1）";
        }
    }

    void refusedOpenSaysWhy() {
        QFETCH(int, group);
        QFETCH(int, mode);
        QFETCH(int, openerGroup);
        QFETCH(QString, reason);
        device::PseudoTerminal terminal;
        QCOMPARE(terminal.open(), std::string());
        const QString path = QString::fromStdString(terminal.path());
        const QByteArray node = QFile::encodeName(path);
        if (group >= 0)
            QVERIFY(::chown(node.constData(), 0, static_cast<gid_t>(group)) == 0);
        QVERIFY(::chmod(node.constData(), static_cast<mode_t>(mode)) == 0);
        struct stat info {};
        QVERIFY(::stat(node.constData(), &info) == 0);

        const auto answer = runAsOrdinaryUser(
            [&path] {
                QtSerialPort port;
                const QString said = port.open(path);
                return (said + (port.isOpen() ? "|open" : "|closed")).toUtf8();
            },
            openerGroup >= 0 ? std::optional<gid_t>(static_cast<gid_t>(openerGroup))
                             : std::nullopt);
        QVERIFY(answer.has_value());
        const QString expected = QString(reason)
                                     .replace(QStringLiteral("%1"), groupName(info.st_gid))
                                     .replace(QStringLiteral("%2"), path);
        QCOMPARE(QString::fromUtf8(*answer), expected + QStringLiteral("|closed"));
    }
};

QTEST_MAIN(TestPortAccess)
#include "tst_port_access.moc"
