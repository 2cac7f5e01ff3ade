// Stopping an operation: at once, port closed, nothing handed on, and the next operation
// starts on a clean line.

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "link_rig.h"

using namespace tavimo;
using namespace tavimo::test;

class TestLinkCancel : public QObject {
    Q_OBJECT

private slots:
    // Stopped at three points; each time the port is closed and nothing is handed on. The
    // next read-in, on the same link, starts on a clean line: it takes its own reply, not
    // what was left unread.
    void cancel_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("leftUnread");
        const QByteArray life = "0ff0100000000000000";
        QTest::newRow("transfer, after three units")
            << "transfer" << kWorkedUnits.left(8) << QByteArray();
        QTest::newRow("read-in, reply waiting unread") << "waiting"
                                                       << "00" << life;
        QTest::newRow("read-in, reply half come") << "half"
                                                  << "00" << QByteArray();
    }

    void cancel() {
        QFETCH(QString, when);
        QFETCH(QString, written);
        QFETCH(QByteArray, leftUnread);
        const QByteArray life = "0ff0100000000000000";
        Rig rig;
        auto user = std::make_unique<QObject>();  // the user's hand: stops the operation
        const auto stop = [&rig] { rig.link.cancel(); };
        if (when == QStringLiteral("transfer")) {
            rig.acknowledge({"k", "k", "k"});  // then silent
            QObject::connect(
                &rig.link, &DeviceLink::messageChanged, user.get(),
                [stop](const QString &text) {
                    if (text == transferProgressText(3, 12))
                        stop();
                },
                Qt::QueuedConnection);
            rig.link.startTransfer(workedProject(false), 1);
        } else if (when == QStringLiteral("waiting")) {
            replyWith(*rig.port, life);
            QObject::connect(rig.port, &SerialPort::readyRead, user.get(), stop);
            rig.link.startReadIn(1);
        } else {
            rig.answerPasses(QString::fromLatin1(life.left(7)) + "|" + life.mid(7));
            QObject::connect(rig.link.findChild<QTimer *>(QStringLiteral("Timer1")),
                             &QTimer::timeout, user.get(), stop);
            rig.link.startReadIn(1);
        }
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kCancelledText));
        QCOMPARE(rig.contents.size(), 0);
        QVERIFY(!rig.port->isOpen());
        QCOMPARE(QString::fromLatin1(rig.port->written), written);
        user.reset();
        QTest::qWait(20);  // what was on its way arrives, or the closed port drops it

        rig.messages.clear();
        rig.port->written.clear();
        replyWith(*rig.port, "0010100000000000000aaaa90");
        rig.link.startReadIn(1);
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kReadNormalText));
        QCOMPARE(rig.contents.size(), 1);
        QCOMPARE(rig.contents.first().at(0).value<DeviceContent>(),
                 *decodeReply("0010100000000000000aaaa90"));
        QCOMPARE(QString::fromLatin1(rig.port->written), QStringLiteral("00"));
        QCOMPARE(rig.port->discarded, leftUnread);
    }

    void cancelWhileIdleDoesNothing() {
        Rig rig;
        rig.link.cancel();
        QVERIFY(!rig.link.isBusy());
        QCOMPARE(rig.messages.size(), 0);
        QCOMPARE(rig.busy.size(), 0);
    }
};

QTEST_MAIN(TestLinkCancel)
#include "tst_link_cancel.moc"
