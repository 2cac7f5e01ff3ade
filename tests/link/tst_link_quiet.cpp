// The quiet after a cancel. A device keeps a message it half received until its line has been
// quiet for a while; a transfer started at once would complete that message, and an
// acknowledgement still on its way would be counted for the new one. So a cancel keeps the
// line quiet, and an operation started meanwhile waits, says so, and begins afterwards.

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "device_session.h"
#include "link/device_memory.h"
#include "link_rig.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The device's protocol on the fake port: it answers each character after a delay, and forgets
// what it half received once nothing has been written for resetMs, as the real device does.
class PlayedDevice : public QObject {
public:
    PlayedDevice(FakeSerialPort &port, int answerDelayMs, int resetMs) {
        idle_.setSingleShot(true);
        idle_.setInterval(resetMs);
        connect(&idle_, &QTimer::timeout, this, [this] { session_.reset(); });
        port.device = [this, answerDelayMs](FakeSerialPort &p, const QByteArray &bytes) {
            idle_.start();
            for (const char c : bytes)
                for (const device::Answer &answer : session_.receive(c))
                    p.arrive(QByteArray::fromStdString(answer.text), answerDelayMs);
        };
    }
    const DeviceMemory &memory() const { return session_.memory(); }

private:
    device::DeviceSession session_;
    QTimer idle_;
};

const QStringList kOtherBoard{"########", "........", "........", "........",
                              "........", "........", "........", "#......#"};

}  // namespace

class TestLinkQuiet : public QObject {
    Q_OBJECT

private slots:
    // Cancelled after three units, with the fourth's acknowledgement still on its way; a second
    // transfer clicked at once. The device ends up holding exactly the second project.
    void transferRightAfterACancelReachesTheDeviceWhole() {
        Rig rig;
        PlayedDevice device(*rig.port, 20, 100);  // the link keeps quiet for 150 ms
        auto user = std::make_unique<QObject>();
        QObject::connect(
            &rig.link, &DeviceLink::messageChanged, user.get(),
            [&rig](const QString &text) {
                if (text == transferProgressText(3, 12))
                    rig.link.cancel();
            },
            Qt::QueuedConnection);
        rig.link.startTransfer(workedProject(false), 1);
        QTRY_COMPARE(rig.link.state(), LinkState::Quieting);
        user.reset();

        const Project second = projectFrom(kOtherBoard, 0, "1:012012012:1 2:111000222:3");
        rig.messages.clear();
        rig.link.startTransfer(second, 1);
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kTransferredText));
        const auto expected = receiveTransfer(buildTransfer(second).units);
        QVERIFY(expected);
        QCOMPARE(readInReply(device.memory()), readInReply(*expected));
    }

    // What the quiet looks like from outside: not busy while quiet (nothing to stop), busy and
    // waiting as soon as an operation is asked for, which then begins by itself. A cancel of
    // the waiting operation ends it without a word to the device.
    void operationAskedForWhileQuietWaits() {
        Rig rig;
        rig.acknowledge(QStringList(3, QStringLiteral("k")));  // then silent
        QSignalSpy states(&rig.link, &DeviceLink::stateChanged);
        QSignalSpy ended(&rig.link, &DeviceLink::ended);
        rig.link.startTransfer(workedProject(false), 1);
        QTRY_COMPARE(rig.messages.last().at(0).toString(), transferProgressText(3, 12));
        rig.link.cancel();
        QCOMPARE(rig.link.state(), LinkState::Quieting);
        QVERIFY(!rig.link.isBusy());
        QCOMPARE(ended.last().at(0).value<LinkOutcome>(), LinkOutcome::Cancelled);
        const QByteArray sentBefore = rig.port->written;

        rig.link.startReadIn(1);
        QCOMPARE(rig.link.state(), LinkState::Waiting);
        QVERIFY(rig.link.isBusy());
        QCOMPARE(rig.messages.last().at(0).toString(), quietWaitText());
        rig.link.cancel();  // the user thinks better of it
        QCOMPARE(rig.link.state(), LinkState::Quieting);
        QCOMPARE(rig.messages.last().at(0).toString(), QString::fromUtf8(kCancelledText));
        QCOMPARE(ended.size(), 2);

        replyWith(*rig.port, "0ff0100000000000000");
        rig.link.startReadIn(1);
        QTest::qWait(60);
        QCOMPARE(rig.port->written, sentBefore);  // still quiet
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kReadLifeText));
        QCOMPARE(rig.port->written, sentBefore + "00");
        QCOMPARE(rig.link.state(), LinkState::Idle);
        QList<LinkState> seen;
        for (const QList<QVariant> &state : states)
            seen << state.at(0).value<LinkState>();
        QCOMPARE(seen, (QList<LinkState>{LinkState::Working, LinkState::Quieting,
                                         LinkState::Waiting, LinkState::Quieting,
                                         LinkState::Waiting, LinkState::Working, LinkState::Idle}));
    }

    // Other endings leave no half message behind to wait for: the next operation starts at once.
    void failureNeedsNoQuiet() {
        Rig rig;
        rig.link.startTransfer(workedProject(false), 1);  // no answer: ends after its limit
        QCOMPARE(rig.finalMessage(), noAcknowledgementText(1, kDevice));
        QCOMPARE(rig.link.state(), LinkState::Idle);
        replyWith(*rig.port, "0ff0100000000000000");
        rig.link.startReadIn(1);
        QCOMPARE(rig.link.state(), LinkState::Working);
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kReadLifeText));
    }
};

QTEST_MAIN(TestLinkQuiet)
#include "tst_link_quiet.moc"
