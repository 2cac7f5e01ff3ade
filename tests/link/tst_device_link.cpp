// The transfer and the read-in against a scripted device: acknowledgements, passes, replies
// in pieces, broken replies and broken ports. The port is closed after every operation and
// a failed read-in hands nothing to the editor.

#include <QSignalSpy>
#include <QTest>

#include "link_rig.h"

using namespace tavimo;
using namespace tavimo::test;

class TestDeviceLink : public QObject {
    Q_OBJECT

private slots:
    void transfer_data() {
        QTest::addColumn<bool>("life");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("shown");  // the progress shown last: units acknowledged
        QTest::addColumn<QString>("written");

        const QStringList acks(12, QStringLiteral("k"));
        const QString sent = QString::fromUtf8(kTransferredText);
        const QString noAck = noAcknowledgementText(1, kDevice);
        const QString noClosingAck = closingAckMissingText(1, kDevice);
        QTest::newRow("one acknowledgement per unit")
            << false << acks << sent << 11 << kWorkedUnits;
        QTest::newRow("several characters at once count once")
            << false << QStringList{"kk"} + acks.mid(0, 10) << noAck << 11 << kWorkedUnits;
        QTest::newRow("a late character counts for the next unit")
            << false << QStringList{"k+k"} + acks.mid(0, 10) << sent << 11 << kWorkedUnits;
        QTest::newRow("no answer") << false << QStringList() << noAck << 0 << "01";
        QTest::newRow("answers stop midway")
            << false << acks.mid(0, 5) << noAck << 5 << kWorkedUnits.left(12);
        QTest::newRow("last unit answered twice at once")
            << false << acks.mid(0, 11) + QStringList{"kk"} << sent << 11 << kWorkedUnits;
        QTest::newRow("life transfer with the closing acknowledgement")
            << true << acks.mid(0, 8) + QStringList{"k+k"} << sent << 9 << kLifeUnits;
        QTest::newRow("life transfer: last and closing acknowledgement together")
            << true << acks.mid(0, 8) + QStringList{"kk"} << sent << 8 << kLifeUnits;
        QTest::newRow("life transfer: closing acknowledgement missing")
            << true << acks.mid(0, 9) << noClosingAck << 9 << kLifeUnits;
        QTest::newRow("life transfer: last row not acknowledged")
            << true << acks.mid(0, 8) << noAck << 8 << kLifeUnits;
    }

    void transfer() {
        QFETCH(bool, life);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        QFETCH(int, shown);
        QFETCH(QString, written);

        Rig rig;
        rig.acknowledge(answers);
        rig.link.startTransfer(workedProject(life), 1);
        QCOMPARE(rig.finalMessage(), message);
        QCOMPARE(QString::fromLatin1(rig.port->written), written);
        QCOMPARE(rig.port->opened, QStringList{kDevice});
        rig.verifyEnded(progressUpTo(shown, life ? 9 : 12));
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
            << "1:222222222:4" << refusalText(Refusal::NoCondition);
        QTest::newRow("page above 9 in use")
            << "1:222222222:0 10:000000000:1" << refusalText(Refusal::HighPages);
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
        rig.verifyEnded(kReading);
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
        rig.verifyEnded(transfer ? progressUpTo(2, 12) : kReading);
    }

    // A port that fails as the link empties or closes it ends the operation once, with one
    // final message: the operation does not go on as if the port were there.
    void portFailsAsItIsEmptiedOrClosed_data() {
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("finalText");
        QTest::addColumn<QStringList>("progress");
        const QString reason = QStringLiteral("デバイスが取り外されました");
        QTest::newRow("emptied, transfer")
            << true << "emptied"
            << "" << transferBrokenText(1, kDevice, reason) << QStringList();
        QTest::newRow("emptied, read-in")
            << false << "emptied"
            << "" << readInBrokenText(1, kDevice, reason) << QStringList();
        QTest::newRow("closed after a transfer")
            << true << "closed" << kWorkedUnits << QString::fromUtf8(kTransferredText)
            << progressUpTo(11, 12);
    }

    void portFailsAsItIsEmptiedOrClosed() {
        QFETCH(bool, transfer);
        QFETCH(QString, when);
        QFETCH(QString, written);
        QFETCH(QString, finalText);
        QFETCH(QStringList, progress);
        const QString reason = QStringLiteral("デバイスが取り外されました");
        Rig rig;
        rig.acknowledge(QStringList(12, QStringLiteral("k")));
        (when == "emptied" ? rig.port->discardFailure : rig.port->closeFailure) = reason;
        if (transfer)
            rig.link.startTransfer(workedProject(false), 1);
        else
            rig.link.startReadIn(1);
        QCOMPARE(rig.finalMessage(), finalText);
        QCOMPARE(QString::fromLatin1(rig.port->written), written);
        rig.verifyEnded(progress);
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
        rig.verifyEnded(progressUpTo(11, 12));
    }
};

QTEST_MAIN(TestDeviceLink)
#include "tst_device_link.moc"
