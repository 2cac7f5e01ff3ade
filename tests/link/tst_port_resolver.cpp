// Which device stands for each COM number.

#include <QMap>
#include <QTest>

#include "link/port_resolver.h"

using namespace tavimo;

namespace {

// A resolver over the environment "NAME=value NAME=value" and the present ports.
PortResolver resolverFor(const QString &environment, const QStringList &ports) {
    QMap<QString, QString> variables;
    for (const QString &entry : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        variables.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    return PortResolver([variables](const QString &name) { return variables.value(name); },
                        [ports] { return ports; });
}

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
        QCOMPARE(resolverFor(environment, ports).devicePath(com), device);
    }

    void describe_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<int>("com");
        QTest::addColumn<QString>("description");

        QTest::newRow("present port") << "" << 1 << "COM1: /dev/ttyUSB0";
        QTest::newRow("no device") << "" << 2 << "COM2: 対応するシリアルポートがありません";
        QTest::newRow("named by variable")
            << "TAVIMO_COM3=/dev/pts/5" << 3 << "COM3: /dev/pts/5（TAVIMO_COM3 による指定）";
    }

    void describe() {
        QFETCH(QString, environment);
        QFETCH(int, com);
        QFETCH(QString, description);
        QCOMPARE(resolverFor(environment, {"/dev/ttyUSB0"}).describe(com), description);
    }
};

QTEST_APPLESS_MAIN(TestPortResolver)
#include "tst_port_resolver.moc"
