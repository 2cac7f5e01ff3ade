// Which other programs hold a serial device: those that have it open, and the one that holds
// its lock file. Tried on a pseudo-terminal held by another process.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "link/port_holders.h"
#include "pseudo_terminal.h"

using namespace tavimo;

class TestPortHolders : public QObject {
    Q_OBJECT

private slots:
    // This process holds both ends of the line, and does not count.
    void nobodyElseHoldsIt() {
        device::PseudoTerminal terminal;
        QCOMPARE(terminal.open(), std::string());
        QTemporaryDir locks;
        QCOMPARE(programsHolding(QString::fromStdString(terminal.path()), QStringLiteral("/proc"),
                                 {locks.path()}),
                 QStringList());
    }

    void anotherProgramHasItOpen() {
        device::PseudoTerminal terminal;
        QCOMPARE(terminal.open(), std::string());
        const QString path = QString::fromStdString(terminal.path());
        QProcess holder;
        holder.setStandardInputFile(path);
        holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(holder.waitForStarted());
        QTemporaryDir locks;
        const QString expected = QStringLiteral("sleep (%1)").arg(holder.processId());
        QTRY_COMPARE(programsHolding(path, QStringLiteral("/proc"), {locks.path()}),
                     QStringList{expected});
        holder.kill();
        holder.waitForFinished();
    }

    // A lock file in the shared lock folder, as serial programs leave it ("LCK..pts_3"): it
    // counts while the process it names lives.
    void lockFileOfALiveProcess() {
        device::PseudoTerminal terminal;
        QCOMPARE(terminal.open(), std::string());
        const QString path = QString::fromStdString(terminal.path());
        QProcess holder;
        holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(holder.waitForStarted());
        QTemporaryDir locks;
        QFile lock(locks.filePath(QStringLiteral("LCK..") + path.mid(5).replace('/', '_')));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(holder.processId()) + "\nsomething\nhost\n");
        lock.close();
        QCOMPARE(programsHolding(path, QStringLiteral("/proc"), {locks.path()}),
                 QStringList{QStringLiteral("sleep (%1)").arg(holder.processId())});
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(programsHolding(path, QStringLiteral("/proc"), {locks.path()}), QStringList());
    }

    void noSuchDevice() {
        QCOMPARE(programsHolding(QStringLiteral("/dev/tavimo-no-such-port")), QStringList());
    }
};

QTEST_MAIN(TestPortHolders)
#include "tst_port_holders.moc"
