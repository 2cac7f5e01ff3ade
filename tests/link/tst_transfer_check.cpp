// The checked transfer: after the last acknowledgement the device is read back on the same
// port and compared with what was sent. Only mode, board and the conditions in use count; the
// content read is never handed on, so the project cannot change.

#include <QSignalSpy>
#include <QTest>

#include "link/content_check.h"
#include "link/device_memory.h"
#include "link_rig.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The reply of a device that received the project's transfer whole.
QString replyFor(const Project &project) {
    return QString::fromStdString(readInReply(*receiveTransfer(buildTransfer(project).units)));
}

// The differences written as the message names them, for comparing.
QString differencesText(const ContentDifferences &differences) {
    return differences.any() ? checkDiffersText(differences) : QStringLiteral("(none)");
}

}  // namespace

class TestTransferCheck : public QObject {
    Q_OBJECT

private slots:
    void checkedTransfer_data() {
        QTest::addColumn<bool>("life");
        QTest::addColumn<QString>("reply");  // to the request after the transfer; "" none
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("succeeded");

        const QString normal = replyFor(workedProject(false));
        const QString life = replyFor(workedProject(true));
        QTest::newRow("holds what was sent")
            << false << normal << QString::fromUtf8(kVerifiedText) << true;
        QTest::newRow("life: holds what was sent")
            << true << life << QString::fromUtf8(kVerifiedText) << true;
        QTest::newRow("board and condition differ")
            << false << QStringLiteral("0010000000000000000a6aa90")
            << QStringLiteral("転送しましたが、読み出した内容が違います（盤面、条件 1）") << false;
        QTest::newRow("holds an earlier life content")
            << false << QStringLiteral("0ff0100000000000000")
            << QStringLiteral("転送しましたが、読み出した内容が違います（モード）") << false;
        QTest::newRow("no answer to the read-back")
            << false << QString() << QString::fromUtf8(kCheckReadFailedText) << false;
    }

    void checkedTransfer() {
        QFETCH(bool, life);
        QFETCH(QString, reply);
        QFETCH(QString, message);
        QFETCH(bool, succeeded);

        Rig rig;
        QStringList answers(life ? 8 : 12, QStringLiteral("k"));
        if (life)
            answers << QStringLiteral("k+k");  // the last row's, then the closing one
        answers << reply;                      // to the request "00"
        rig.acknowledge(answers);
        QSignalSpy ended(&rig.link, &DeviceLink::ended);
        const Project project = workedProject(life);
        rig.link.startTransfer(project, 1, TransferCheck::ReadBack);
        QCOMPARE(rig.finalMessage(), message);
        QCOMPARE(QString::fromLatin1(rig.port->written),
                 (life ? kLifeUnits : kWorkedUnits) + QStringLiteral("00"));
        QCOMPARE(rig.contents.size(), 0);  // nothing for the editor to take
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.first().at(0).value<LinkOutcome>() == LinkOutcome::Succeeded, succeeded);
        QStringList texts;
        for (const QList<QVariant> &each : rig.messages)
            texts << each.at(0).toString();
        QVERIFY(texts.contains(QString::fromUtf8(kCheckingText)));
        rig.verifyEnded(texts.mid(1, texts.size() - 2));
    }

    // Without the check, the transfer ends at its last acknowledgement and asks for nothing.
    void uncheckedTransferReadsNothing() {
        Rig rig;
        rig.acknowledge(QStringList(12, QStringLiteral("k")));
        rig.link.startTransfer(workedProject(false), 1);
        QCOMPARE(rig.finalMessage(), QString::fromUtf8(kTransferredText));
        QCOMPARE(QString::fromLatin1(rig.port->written), kWorkedUnits);
    }

    void differences_data() {
        QTest::addColumn<QString>("pages");  // sent, in normal mode, with the top-left lamp on
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("expected");

        // Pages 2 and 6 in use: page 6 goes first, so it is record 1.
        const QString pages = QStringLiteral("2:000000000:1 6:111111111:3");
        QTest::newRow("equal") << pages << "0020100000000000000555570000000"
                               << "(none)";
        QTest::newRow("record 1 is page 6") << pages << "0020100000000000000155570000000"
                                            << "転送しましたが、読み出した内容が違います（条件 6）";
        QTest::newRow("record 2 is page 2") << pages << "0020100000000000000555570000010"
                                            << "転送しましたが、読み出した内容が違います（条件 2）";
        QTest::newRow("another number of conditions")
            << pages << "0010100000000000000555570"
            << "転送しましたが、読み出した内容が違います（条件の数）";
        QTest::newRow("lamp values other than 1 count as on")
            << QStringLiteral("2:000000000:1") << "0010100000000000000000000"
            << "(none)";
        QTest::newRow("everything") << pages << "0010000000000000000555570"
                                    << "転送しましたが、読み出した内容が違います（盤面、条件の数）";
    }

    void differences() {
        QFETCH(QString, pages);
        QFETCH(QString, reply);
        QFETCH(QString, expected);
        Project sent = projectFrom(topLeftBoard(), 0, pages);
        sent.board.at(0) = 7;  // a file may hold other values than 1 for a lamp that is on
        const auto read = decodeReply(reply.toStdString());
        QVERIFY(read);
        QCOMPARE(differencesText(compareWithDevice(sent, *read)), expected);
    }
};

QTEST_MAIN(TestTransferCheck)
#include "tst_transfer_check.moc"
