// The transfer and the read-in against a scripted device: acknowledgements, passes, replies
// in pieces, broken replies and broken ports. The port is closed after every operation and
// a failed read-in hands nothing to the editor.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "link/device_link.h"
#include "link/link_messages.h"
#include "link/qt_serial_port.h"
#include "link_fixtures.h"
#include "support/fake_serial_port.h"
#include "support/ordinary_user.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

const QString kDevice = QStringLiteral("/dev/fake1");
const QString kWorkedUnits = QStringLiteral("0100000000000000") + "80aaaa90";
const QString kLifeUnits = QStringLiteral("ff00000000000000") + "80";

LinkLimits fastLimits() {
    LinkLimits limits;
    limits.ackTimeoutMs = 200;
    limits.passMs = 20;
    limits.maxPasses = 3;
    limits.replyLimitMs = 200;
    return limits;
}

Project workedProject(bool life) {
    return projectFrom(topLeftBoard(), life ? 1 : 0, "1:222222222:0");
}

// A link on a fake port whose every COM number stands for the device given.
struct Rig {
    FakeSerialPort *port = nullptr;
    DeviceLink link;
    QSignalSpy messages{&link, &DeviceLink::messageChanged};
    QSignalSpy contents{&link, &DeviceLink::contentRead};
    QSignalSpy busy{&link, &DeviceLink::busyChanged};

    explicit Rig(const QString &device = kDevice)
        : link(
              [this] {
                  auto made = std::make_unique<FakeSerialPort>();
                  port = made.get();
                  return made;
              },
              PortResolver([device](const QString &) { return device; },
                           [] { return QStringList(); }),
              fastLimits()) {}

    // Answers the n-th pair written with the n-th entry ('+' parts arrive one by one).
    void acknowledge(const QStringList &answers) {
        port->device = [answers, pairs = 0, half = false](FakeSerialPort &p,
                                                          const QByteArray &bytes) mutable {
            for (int i = 0; i < bytes.size(); ++i) {
                half = !half;
                if (!half && pairs < answers.size())
                    p.arrivePieces(answers[pairs++]);
                else if (!half)
                    ++pairs;
            }
        };
    }

    // Plays read-in passes: groups split by '|' arrive one per pass, the first after the
    // request; once the link stops its passes, the rest arrives.
    void answerPasses(const QString &script) {
        auto groups = std::make_shared<QStringList>(script.split(QLatin1Char('|')));
        port->device = [groups](FakeSerialPort &p, const QByteArray &) {
            if (p.written == "00" && !groups->isEmpty())
                p.arrivePieces(groups->takeFirst());
        };
        auto *timer1 = link.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer1);
        QObject::connect(timer1, &QTimer::timeout, port, [groups, timer1, p = port] {
            do {
                if (!groups->isEmpty())
                    p->arrivePieces(groups->takeFirst());
            } while (!timer1->isActive() && !groups->isEmpty());
        });
    }

    // Waits for the operation to end; its final message.
    QString finalMessage() {
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!link.isBusy(), 5000); }();
        return messages.isEmpty() ? QString() : messages.last().at(0).toString();
    }

    // The operation's messages were "" and then one final text, and the port is closed.
    void verifyEnded() {
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.first().at(0).toString(), QString());
        QVERIFY(!port->isOpen());
        QCOMPARE(busy.size(), 2);
        QCOMPARE(busy.last().at(0).toBool(), false);
    }
};

}  // namespace

class TestDeviceLink : public QObject {
    Q_OBJECT

private slots:
    void transfer_data() {
        QTest::addColumn<bool>("life");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("written");

        const QStringList acks(12, QStringLiteral("k"));
        QTest::newRow("one acknowledgement per unit") << false << acks << true << kWorkedUnits;
        QTest::newRow("several characters at once count once")
            << false << QStringList{"kk"} + acks.mid(0, 10) << false << kWorkedUnits;
        QTest::newRow("a late character counts for the next unit")
            << false << QStringList{"k+k"} + acks.mid(0, 10) << true << kWorkedUnits;
        QTest::newRow("no answer") << false << QStringList() << false << "01";
        QTest::newRow("answers stop midway")
            << false << acks.mid(0, 5) << false << kWorkedUnits.left(12);
        QTest::newRow("life transfer with the closing acknowledgement")
            << true << acks.mid(0, 8) + QStringList{"k+k"} << true << kLifeUnits;
        QTest::newRow("life transfer without the closing acknowledgement")
            << true << acks.mid(0, 9) << false << kLifeUnits;
    }

    void transfer() {
        QFETCH(bool, life);
        QFETCH(QStringList, answers);
        QFETCH(bool, sent);
        QFETCH(QString, written);

        Rig rig;
        rig.acknowledge(answers);
        rig.link.startTransfer(workedProject(life), 1);
        const QString message = rig.finalMessage();
        QCOMPARE(message,
                 sent ? QString::fromUtf8(kTransferredText) : noAcknowledgementText(1, kDevice));
        QCOMPARE(QString::fromLatin1(rig.port->written), written);
        QCOMPARE(rig.port->opened, QStringList{kDevice});
        rig.verifyEnded();
    }

    void transferSendsTheStateAtTheClick() {
        Rig rig;
        rig.acknowledge(QStringList(12, QStringLiteral("k")));
        Project project = workedProject(false);
        rig.link.startTransfer(project, 1);
        project.board.fill(1);
        project.conditions.actions[1] = Action::Nothing;
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kTransferredText));
        QCOMPARE(QString::fromLatin1(rig.port->written), kWorkedUnits);
    }

    void refusedTransferTouchesNoPort_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("message");
        QTest::newRow("no condition in use")
            << "1:222222222:4" << QString::fromUtf8(kNoConditionText);
        QTest::newRow("page above 9 in use")
            << "1:222222222:0 10:000000000:1" << QString::fromUtf8(kHighPagesText);
    }

    void refusedTransferTouchesNoPort() {
        QFETCH(QString, pages);
        QFETCH(QString, message);
        Rig rig;
        rig.link.startTransfer(projectFrom(topLeftBoard(), 0, pages), 1);
        QCOMPARE(rig.finalMessage(), message);
        QVERIFY(rig.port->opened.isEmpty());
        QVERIFY(rig.port->written.isEmpty());
        rig.verifyEnded();
    }

    void readIn_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("taken");  // the reply taken; empty when the read-in fails

        const QString normal = QStringLiteral("0010100000000000000aaaa90");
        const QString life = QStringLiteral("0ff0100000000000000");
        QTest::newRow("whole reply in the first pass") << normal << normal;
        QTest::newRow("life reply") << life << life;
        QTest::newRow("characters past the reply ignored") << life + "+kk" << life;
        QTest::newRow("no answer") << ""
                                   << "";
        QTest::newRow("lone star") << "*"
                                   << "";
        QTest::newRow("single characters dropped, then a reply") << "x|y|" + life << life;
        QTest::newRow("star after a dropped character") << "x|*"
                                                        << "";
        QTest::newRow("single characters up to the pass limit") << "x|x|x|" + life << "";
        QTest::newRow("reply in pieces straddling a pass")
            << "0010100+00|0000000000aa+aa90" << normal;
        QTest::newRow("count arrives after the pass") << "00|10100000000000000aaaa90" << normal;
        QTest::newRow("cut reply") << normal.left(20) << "";
        QTest::newRow("count is a letter") << "00a0100000000000000aaaa90"
                                           << "";
        QTest::newRow("garbage") << "ghijklmnopqrstuvwxy"
                                 << "";
        QTest::newRow("broken column byte") << "0ff01000000000000g0"
                                            << "";
        QTest::newRow("broken record") << "0010100000000000000aaxa90"
                                       << "";
    }

    void readIn() {
        QFETCH(QString, script);
        QFETCH(QString, taken);

        Rig rig;
        rig.answerPasses(script);
        rig.link.startReadIn(1);
        const QString message = rig.finalMessage();
        QCOMPARE(QString::fromLatin1(rig.port->written), QStringLiteral("00"));
        rig.verifyEnded();
        if (taken.isEmpty()) {
            QCOMPARE(message, QString::fromUtf8(kReadFailedText));
            QCOMPARE(rig.contents.size(), 0);
            return;
        }
        const auto expected = decodeReply(taken.toStdString());
        QCOMPARE(message,
                 QString::fromUtf8(expected->mode == Mode::Life ? kReadLifeText : kReadNormalText));
        QCOMPARE(rig.contents.size(), 1);
        QCOMPARE(rig.contents.first().at(0).value<DeviceContent>(), *expected);
    }

    void portFailures_data() {
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("openFailure");
        QTest::addColumn<QString>("message");

        const QString reason = QStringLiteral("ほかのプログラムが使用中です");
        for (const bool transfer : {true, false}) {
            const char *what = transfer ? "transfer: " : "read-in: ";
            QTest::addRow("%sport in use", what)
                << transfer << kDevice << reason << openFailedText(3, kDevice, reason);
            QTest::addRow("%sno device for the number", what)
                << transfer << QString() << QString() << noDeviceText(3);
        }
    }

    void portFailures() {
        QFETCH(bool, transfer);
        QFETCH(QString, device);
        QFETCH(QString, openFailure);
        QFETCH(QString, message);

        Rig rig(device);
        rig.port->openFailure = openFailure;
        if (transfer)
            rig.link.startTransfer(workedProject(false), 3);
        else
            rig.link.startReadIn(3);
        const QString got = rig.finalMessage();
        QCOMPARE(got, message);
        QVERIFY(got.contains(QStringLiteral("COM3")));
        QVERIFY(got.contains(device));
        QVERIFY(got.contains(openFailure));
        QVERIFY(rig.port->written.isEmpty());
        QCOMPARE(rig.contents.size(), 0);
        rig.verifyEnded();
    }

    void portBreaksDown_data() {
        QTest::addColumn<bool>("transfer");
        QTest::newRow("during a transfer") << true;
        QTest::newRow("during a read-in") << false;
    }

    void portBreaksDown() {
        QFETCH(bool, transfer);
        const QString reason = QStringLiteral("デバイスが取り外されました");
        Rig rig;
        // The device answers two units, then vanishes; a read-in request makes it vanish at once.
        rig.port->device = [reason](FakeSerialPort &p, const QByteArray &) {
            if (p.written.size() % 2 != 0)
                return;
            if (p.written.size() < 6 && p.written != "00")
                p.arrive("k");
            else
                p.breakDown(reason);
        };
        if (transfer)
            rig.link.startTransfer(workedProject(false), 1);
        else
            rig.link.startReadIn(1);
        QCOMPARE(rig.finalMessage(), transfer ? transferBrokenText(1, kDevice, reason)
                                              : readInBrokenText(1, kDevice, reason));
        QCOMPARE(QString::fromLatin1(rig.port->written),
                 transfer ? kWorkedUnits.left(6) : QStringLiteral("00"));
        QCOMPARE(rig.contents.size(), 0);
        rig.verifyEnded();
    }

    void busyIgnoresSecondStart() {
        Rig rig;
        rig.acknowledge(QStringList(12, QStringLiteral("k")));
        rig.link.startTransfer(workedProject(false), 1);
        QVERIFY(rig.link.isBusy());
        rig.link.startTransfer(workedProject(true), 1);
        rig.link.startReadIn(1);
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kTransferredText));
        QCOMPARE(QString::fromLatin1(rig.port->written), kWorkedUnits);
        QCOMPARE(rig.port->opened.size(), 1);
        QCOMPARE(rig.busy.size(), 2);
        QCOMPARE(rig.busy.first().at(0).toBool(), true);
        rig.verifyEnded();
    }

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

QTEST_MAIN(TestDeviceLink)
#include "tst_device_link.moc"
