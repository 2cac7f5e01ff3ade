// Ports known by what they are: the identity of a port, kept as text, found again after a
// replug that gave it another COM number; and the watch of the port list while someone looks.

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "link/port_identity.h"
#include "link/port_list_watcher.h"

using namespace tavimo;

namespace {

const QString kByIdA =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A9AAA-if00-port0");
const QString kByIdB =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A9BBB-if00-port0");

SystemPort adapter(const QString &path, const QString &stableName, const QString &serial) {
    return {path,
            QStringLiteral("FT232R USB UART"),
            QStringLiteral("FTDI"),
            QStringLiteral("0403:6001"),
            serial,
            stableName};
}

// A resolver on a port list that the test changes, as plugging and unplugging would.
struct FakeSystem {
    std::shared_ptr<QList<SystemPort>> present = std::make_shared<QList<SystemPort>>();
    std::shared_ptr<int> reads = std::make_shared<int>(0);

    PortResolver resolver() const {
        return PortResolver([](const QString &) { return QString(); },
                            [present = present, reads = reads] {
                                ++*reads;
                                return *present;
                            });
    }
};

}  // namespace

Q_DECLARE_METATYPE(tavimo::SystemPort)

class TestPortIdentity : public QObject {
    Q_OBJECT

private slots:
    void identityOfAPort_data() {
        QTest::addColumn<SystemPort>("port");
        QTest::addColumn<QString>("text");
        QTest::newRow("USB adapter with a stable name")
            << adapter("/dev/ttyUSB0", kByIdA, "A9AAA") << "by-id:" + kByIdA;
        QTest::newRow("USB adapter without one")
            << adapter("/dev/ttyUSB0", QString(), "A9:AAA") << "usb:0403:6001:A9:AAA";
        QTest::newRow("no serial number")
            << adapter("/dev/ttyACM0", QString(), QString()) << "path:/dev/ttyACM0";
        QTest::newRow("built-in port")
            << SystemPort{"/dev/ttyS0", {}, {}, {}, {}, {}} << "path:/dev/ttyS0";
    }

    void identityOfAPort() {
        QFETCH(SystemPort, port);
        QFETCH(QString, text);
        const PortIdentity identity = identityOf(port);
        QCOMPARE(identityText(identity), text);
        QCOMPARE(identityFromText(text), std::optional<PortIdentity>(identity));
        QVERIFY(isPort(identity, port));
    }

    void textThatIsNoIdentity_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("a COM number") << "COM3";
        QTest::newRow("kind without a name") << "path:";
        QTest::newRow("VID:PID without a serial number") << "usb:0403:6001";
        QTest::newRow("VID:PID cut short") << "usb:0403:601:A9";
    }

    void textThatIsNoIdentity() {
        QFETCH(QString, text);
        QVERIFY(!identityFromText(text));
    }

    // Two adapters as COM1 and COM2; the user chose B. Unplug both, plug in B alone: it is now
    // COM1, and its identity finds it there. A replug into another socket gives B another
    // path but the same stable name.
    void replugMovesTheComNumber() {
        FakeSystem system;
        *system.present = {adapter("/dev/ttyUSB0", kByIdA, "A9AAA"),
                           adapter("/dev/ttyUSB1", kByIdB, "A9BBB")};
        const PortResolver resolver = system.resolver();
        const PortIdentity chosen = identityOf(resolver.resolveAll()[1].system);
        QCOMPARE(comNumberOf(chosen, resolver.resolveAll()), 2);

        *system.present = {adapter("/dev/ttyUSB0", kByIdB, "A9BBB")};
        QCOMPARE(comNumberOf(chosen, resolver.resolveAll()), 1);

        *system.present = {adapter("/dev/ttyUSB0", kByIdA, "A9AAA"),
                           adapter("/dev/ttyUSB3", kByIdB, "A9BBB")};
        QCOMPARE(comNumberOf(chosen, resolver.resolveAll()), 2);

        *system.present = {adapter("/dev/ttyUSB0", kByIdA, "A9AAA")};
        QCOMPARE(comNumberOf(chosen, resolver.resolveAll()), 0);  // not plugged in
    }

    // Without a stable name, VID:PID and serial number find the adapter; a path identity (a
    // port typed by hand) stays where it is.
    void otherIdentitiesFollowOrStay() {
        FakeSystem system;
        *system.present = {adapter("/dev/ttyUSB0", QString(), "ONE"),
                           adapter("/dev/ttyUSB1", QString(), "TWO")};
        const PortResolver resolver = system.resolver();
        const PortIdentity two = identityOf(resolver.resolveAll()[1].system);
        const PortIdentity typed = pathIdentity(QStringLiteral("/dev/ttyUSB1"));
        *system.present = {adapter("/dev/ttyUSB0", QString(), "TWO")};
        QCOMPARE(comNumberOf(two, resolver.resolveAll()), 1);
        QCOMPARE(comNumberOf(typed, resolver.resolveAll()), 0);
    }

    // The watch reads the list at once when started and then once an interval, says only
    // what changed, and reads nothing while stopped.
    void watchReadsOnlyWhileStarted() {
        FakeSystem system;
        *system.present = {adapter("/dev/ttyUSB0", kByIdA, "A9AAA")};
        PortListWatcher watcher(system.resolver(), 30);
        QSignalSpy changed(&watcher, &PortListWatcher::portsChanged);
        QTest::qWait(100);
        QCOMPARE(*system.reads, 0);

        watcher.start();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(watcher.ports()[0].path, QStringLiteral("/dev/ttyUSB0"));
        QTRY_VERIFY(*system.reads >= 3);
        QCOMPARE(changed.size(), 1);  // nothing changed

        system.present->append(adapter("/dev/ttyUSB1", kByIdB, "A9BBB"));
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(watcher.ports()[1].system.stableName, kByIdB);

        watcher.stop();
        const int reads = *system.reads;
        system.present->clear();
        QTest::qWait(100);
        QCOMPARE(*system.reads, reads);
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_MAIN(TestPortIdentity)
#include "tst_port_identity.moc"
