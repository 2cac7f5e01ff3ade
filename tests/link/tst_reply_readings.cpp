// Where a read-in reply begins: lone characters of earlier passes are strays or the reply's
// first, and a reply is taken only when it is certain.

#include <QTest>

#include "link/reply_readings.h"

using namespace tavimo;

namespace {

const QString kNormal = QStringLiteral("0010100000000000000aaaa90");  // N = 1, 25 characters
const QString kLife = QStringLiteral("0ff0100000000000000");          // 19 characters

// The judgement after the lone characters `held` (one per pass) and then `after`.
ReplyReadings::Judgement judged(const QString &held, const QString &after, bool settled) {
    ReplyReadings readings;
    for (const QChar c : held)
        readings.holdLoneCharacter(c.toLatin1());
    readings.append(after.toStdString());
    return readings.judge(settled);
}

}  // namespace

class TestReplyReadings : public QObject {
    Q_OBJECT

private slots:
    void judge_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("early");    // before the line settles: wait, take or fail
        QTest::addColumn<QString>("settled");  // once it has
        QTest::addColumn<QString>("taken");    // the reply whose content is taken

        QTest::newRow("whole reply, nothing held") << "" << kNormal << "take"
                                                   << "take" << kNormal;
        QTest::newRow("characters past the layout ignored") << "" << kLife + "kk"
                                                            << "take"
                                                            << "take" << kLife;
        QTest::newRow("half a reply") << "" << kNormal.left(20) << "wait"
                                      << "fail" << QString();
        QTest::newRow("first character held, then the rest")
            << kNormal.left(1) << kNormal.mid(1) << "wait"
            << "take" << kNormal;
        QTest::newRow("first character held, then the rest of a life reply")
            << kLife.left(1) << kLife.mid(1) << "wait"
            << "take" << kLife;
        QTest::newRow("a stray held, then a whole reply") << "x" << kNormal << "wait"
                                                          << "take" << kNormal;
        QTest::newRow("a stray that cannot begin a reply") << "x" << kLife + "kk"
                                                           << "take"
                                                           << "take" << kLife;
        QTest::newRow("two strays, then a whole reply") << "xy" << kLife << "wait"
                                                        << "take" << kLife;
        QTest::newRow("held character, reply and more: no reading ends exactly")
            << kNormal.left(1) << kNormal.mid(1) + "kk"
            << "wait"
            << "fail" << QString();
        QTest::newRow("two readings end exactly") << "002000" << kNormal << "wait"
                                                  << "fail" << QString();
        QTest::newRow("garbage") << "0"
                                 << "ghijklmnopqrstuvwxyz"
                                 << "fail"
                                 << "fail" << QString();
    }

    void judge() {
        QFETCH(QString, held);
        QFETCH(QString, after);
        QFETCH(QString, early);
        QFETCH(QString, settled);
        QFETCH(QString, taken);

        const auto verdictName = [](ReplyReadings::Verdict verdict) {
            switch (verdict) {
                case ReplyReadings::Verdict::Wait:
                    return QStringLiteral("wait");
                case ReplyReadings::Verdict::Take:
                    return QStringLiteral("take");
                case ReplyReadings::Verdict::Fail:
                    return QStringLiteral("fail");
            }
            return QString();
        };
        const ReplyReadings::Judgement first = judged(held, after, false);
        QCOMPARE(verdictName(first.verdict), early);
        const ReplyReadings::Judgement last = judged(held, after, true);
        QCOMPARE(verdictName(last.verdict), settled);
        QCOMPARE(last.content.has_value(), !taken.isEmpty());
        if (!taken.isEmpty()) {
            QCOMPARE(*last.content, *decodeReply(taken.toStdString()));
            if (first.content)
                QCOMPARE(*first.content, *last.content);
        }
    }

    // A held character that begins the reply is read with it. Read without it, the rest
    // would pass every layout check too: the count's place would hold a board character.
    void heldFirstCharacterIsNotShiftedAway() {
        const std::string rest =
            "02"
            "0100000000000000"
            "aaaa90"
            "000000";  // N = 2, after its first character
        QVERIFY(decodeReply(rest).has_value());
        ReplyReadings readings;
        readings.holdLoneCharacter('0');
        readings.append(rest);
        const ReplyReadings::Judgement judgement = readings.judge(true);
        QCOMPARE(judgement.verdict, ReplyReadings::Verdict::Take);
        QCOMPARE(*judgement.content, *decodeReply("0" + rest));
        QCOMPARE(judgement.content->records.size(), std::size_t(2));
    }
};

QTEST_APPLESS_MAIN(TestReplyReadings)
#include "tst_reply_readings.moc"
