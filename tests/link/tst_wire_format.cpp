// The link's encodings: the transfer message, condition records, the read-in decoder, the
// state changes of a read-in, and the device's own layout.

#include <QTest>

#include "link/device_memory.h"
#include "link/link_messages.h"
#include "link/read_in_reply.h"
#include "link/transfer_message.h"
#include "link/wire_format.h"
#include "link_fixtures.h"
#include "support/board_text.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

const QString kWorkedPage = QStringLiteral("1:222222222:0");  // nine any cells, ON

QString joined(const std::vector<std::string> &units) {
    QStringList list;
    for (const std::string &unit : units)
        list << QString::fromStdString(unit);
    return list.join(QLatin1Char(' '));
}

// Pages 1..N of the project written as projectFrom takes them.
QString pagesOf(const Project &project, int count) {
    Project used = project;
    for (int page = count + 1; page <= kLastPage; ++page)
        used.conditions.actions[page] = Action::Nothing;
    return packedPages(used);
}

// A state that a read-in must partly overwrite: every page in use, page 5 shown, a restore
// point held.
EditableState busyState() {
    EditableState state;
    for (int page = 1; page <= kLastPage; ++page) {
        state.project.conditions.patterns[page].fill(kPatternOn);
        state.project.conditions.actions[page] = Action::Invert;
    }
    state.project.pageCount = 9;
    state.project.mode = Mode::Life;
    state.pageShown = 5;
    state.trialRun.restorePoint.fill(1);
    state.trialRun.restorePointHeld = true;
    return state;
}

}  // namespace

class TestWireFormat : public QObject {
    Q_OBJECT

private slots:
    void transfer_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("closingAck");
        QTest::addColumn<QString>("refusal");

        const QStringList off(8, QStringLiteral("........"));
        const QStringList on(8, QStringLiteral("########"));
        const QString rows7 = QStringLiteral("00 00 00 00 00 00 00");
        QTest::newRow("whole twelve-unit transfer")
            << topLeftBoard() << 0 << kWorkedPage << "01 " + rows7 + " 80 aa aa 90" << false
            << QString();
        QTest::newRow("life transfer ignores conditions")
            << topLeftBoard() << 1 << kWorkedPage << "ff " + rows7 + " 80" << true << QString();
        QTest::newRow("life transfer without conditions")
            << on << 1 << QString() << QStringLiteral("ff ff ff ff ff ff ff ff ff") << true
            << QString();
        QTest::newRow("all-off board")
            << off << 0 << kWorkedPage << QStringLiteral("01 00 00 00 00 00 00 00 00 aa aa 90")
            << false << QString();
        QTest::newRow("bottom row first, leftmost cell in bit 7")
            << QStringList{"........", "........", "........", "........",
                           "........", "........", "........", ".......#"}
            << 0 << kWorkedPage << "01 01 " + QStringLiteral("00 00 00 00 00 00 00") + " aa aa 90"
            << false << QString();
        QTest::newRow("page 2 unused: N = 2, page 3 before page 1")
            << off << 0 << QStringLiteral("1:222222222:0 2:111111111:4 3:000000000:1")
            << "02 00 " + rows7 + " 00 00 00 aa aa 90" << false << QString();
        QTest::newRow("pages sent from 9 down")
            << off << 0 << QStringLiteral("1:111111111:2 9:000000002:3 5:222222222:1")
            << "03 00 " + rows7 + " 00 00 b0 aa aa 80 55 55 60" << false << QString();
        QTest::newRow("used pages beyond the page count are sent")
            << off << 0 << QStringLiteral("4:000000000:1") << "01 00 " + rows7 + " 00 00 00"
            << false << QString();
        QTest::newRow("no condition in use")
            << topLeftBoard() << 0 << QStringLiteral("1:222222222:4") << QString() << false
            << refusalText(Refusal::NoCondition);
        QTest::newRow("page 12 in use")
            << topLeftBoard() << 0 << QStringLiteral("1:222222222:0 12:222222222:0") << QString()
            << false << refusalText(Refusal::HighPages);
        QTest::newRow("page 16 alone in use")
            << topLeftBoard() << 0 << QStringLiteral("16:222222222:1") << QString() << false
            << refusalText(Refusal::HighPages);
    }

    void transfer() {
        QFETCH(QStringList, board);
        QFETCH(int, mode);
        QFETCH(QString, pages);
        QFETCH(QString, units);
        QFETCH(bool, closingAck);
        QFETCH(QString, refusal);

        const TransferMessage message = buildTransfer(projectFrom(board, mode, pages));
        QCOMPARE(joined(message.units), units);
        QCOMPARE(message.closingAck, closingAck);
        QCOMPARE(message.refused() ? refusalText(message.refusal) : QString(), refusal);
    }

    // The refusals read as designed.
    void refusalTexts() {
        QCOMPARE(refusalText(Refusal::NoCondition),
                 QStringLiteral("条件を１つ以上設定してください。"));
        QCOMPARE(refusalText(Refusal::HighPages),
                 QStringLiteral(
                     "10ページ目以降の条件は機器に送れません。条件は1〜9ページに収めてください。"));
    }

    void nonZeroCellIsSentAsOn() {
        Project project = projectFrom(QStringList(8, QStringLiteral("........")), 1, {});
        project.board(0, 0) = 2;
        project.board(7, 0) = -1;
        QCOMPARE(buildTransfer(project).units.back(), std::string("81"));
    }

    void conditionsCountedOverAllPages() {
        ConditionSet conditions = ConditionSet::blank();
        QCOMPARE(conditionsInUse(conditions), 0);
        conditions.actions[1] = Action::Off;
        conditions.actions[9] = Action::Random;
        conditions.actions[16] = Action::On;
        QCOMPARE(conditionsInUse(conditions), 3);
    }

    void records_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("record");

        QTest::newRow("nine any, ON") << "222222222" << 0 << "aaaa90";
        QTest::newRow("nine off, OFF") << "000000000" << 1 << "000000";
        QTest::newRow("bottom-right any, random") << "000000002" << 3 << "0000b0";
        QTest::newRow("nine on, invert") << "111111111" << 2 << "555560";
        QTest::newRow("reading order") << "012012012" << 1 << "186180";
    }

    void records() {
        QFETCH(QString, cells);
        QFETCH(int, action);
        QFETCH(QString, record);

        const Project project = projectFrom({}, 0, "1:" + cells + ":" + QString::number(action));
        const Pattern &pattern = project.conditions.patterns[1];
        QCOMPARE(QString::fromStdString(conditionRecord(pattern, static_cast<Action>(action))),
                 record);
        const auto parsed = parseConditionRecord(record.toStdString());
        QVERIFY(parsed);
        QCOMPARE(parsed->pattern, pattern);
        QCOMPARE(parsed->action, static_cast<Action>(action));
    }

    void badRecords_data() {
        QTest::addColumn<QString>("record");
        QTest::newRow("upper-case digit") << "AAAA90";
        QTest::newRow("not a hex digit") << "aaga90";
        QTest::newRow("pattern cell beyond any") << "b00000";
        QTest::newRow("bottom-right cell beyond any") << "0000c0";
        QTest::newRow("short") << "aaaa9";
    }

    void badRecords() {
        QFETCH(QString, record);
        QVERIFY(!parseConditionRecord(record.toStdString()));
    }

    void decode_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<QString>("records");  // "cells:action" of record 1, 2, ...

        const QStringList off(8, QStringLiteral("........"));
        QTest::newRow("25-character normal reply")
            << "0010100000000000000aaaa90" << true << 0 << topLeftBoard() << "222222222:0";
        QTest::newRow("19-character life reply")
            << "0ff0100000000000000" << true << 1 << topLeftBoard() << QString();
        QTest::newRow("characters past the layout ignored")
            << "0ff0100000000000000zz" << true << 1 << topLeftBoard() << QString();
        QTest::newRow("first, second and last record characters not read")
            << "#?10100000000000000aaaa9z" << true << 0 << topLeftBoard() << "222222222:0";
        QTest::newRow("count 0") << "0000000000000000000" << true << 0 << off << QString();
        QTest::newRow("column 7 bottom cell")
            << "0000000000000000080" << true << 0
            << QStringList{"........", "........", "........", "........",
                           "........", "........", "........", ".......#"}
            << QString();
        QTest::newRow("records in reply order")
            << "0020000000000000000000000aaaa90" << true << 0 << off << "000000000:1 222222222:0";
        QTest::newRow("empty") << "" << false << 0 << off << QString();
        QTest::newRow("life reply one short")
            << "0ff010000000000000" << false << 0 << off << QString();
        QTest::newRow("normal reply one short")
            << "0010100000000000000aaaa9" << false << 0 << off << QString();
        QTest::newRow("count is a letter")
            << "00a0100000000000000aaaa90aaaa90aaaa90aaaa90aaaa90aaaa90aaaa90aaaa90aaaa90"
               "aaaa90aaaa90"
            << false << 0 << off << QString();
        QTest::newRow("upper-case column byte")
            << "0ffF000000000000000" << false << 0 << off << QString();
        QTest::newRow("garbage") << "ghijklmnopqrstuvwxy" << false << 0 << off << QString();
        QTest::newRow("broken record")
            << "0010100000000000000aaxa90" << false << 0 << off << QString();
    }

    void decode() {
        QFETCH(QString, reply);
        QFETCH(bool, valid);
        QFETCH(int, mode);
        QFETCH(QStringList, board);
        QFETCH(QString, records);

        const auto content = decodeReply(reply.toStdString());
        QCOMPARE(bool(content), valid);
        if (!content)
            return;
        QCOMPARE(content->mode, static_cast<Mode>(mode));
        QCOMPARE(boardText(content->board), board);
        QStringList got;
        for (const WireCondition &record : content->records) {
            QString cells;
            for (int k = 0; k < kPatternCells; ++k)
                cells += QString::number(record.pattern.at(k));
            got << cells + ":" + QString::number(static_cast<int>(record.action));
        }
        QCOMPARE(got.join(QLatin1Char(' ')), records);
    }

    void expectedLength_data() {
        QTest::addColumn<QString>("head");
        QTest::addColumn<int>("length");  // -1: no length, the reply is bad
        QTest::newRow("life") << "0ff" << 19;
        QTest::newRow("no records") << "000" << 19;
        QTest::newRow("one record") << "001" << 25;
        QTest::newRow("nine records") << "009" << 73;
        QTest::newRow("f then a count") << "0f3" << 37;
        QTest::newRow("count a letter") << "00a" << -1;
        QTest::newRow("count a colon") << "00:" << -1;
    }

    void expectedLength() {
        QFETCH(QString, head);
        QFETCH(int, length);
        const auto got = expectedReplyLength(head.toStdString());
        QCOMPARE(got ? static_cast<int>(*got) : -1, length);
    }

    void applyNormalReply() {
        EditableState state = busyState();
        applyDeviceContent(state,
                           *decodeReply("0020000000000000000000000aaaa90"));  // pages 2, 1
        const Project &project = state.project;
        QCOMPARE(project.mode, Mode::Normal);
        QCOMPARE(project.pageCount, Value(2));
        QCOMPARE(state.pageShown, Value(1));
        QCOMPARE(pagesOf(project, 9), QStringLiteral("1:222222222:0 2:000000000:1"));
        // Every other page is blank, the hidden pages 10..16 that a file brought included.
        for (int page = 3; page <= kLastPage; ++page) {
            QCOMPARE(project.conditions.patterns[page], blankPattern());
            QCOMPARE(project.conditions.actions[page], Action::Nothing);
        }
        QCOMPARE(state.trialRun.restorePoint, project.board);
        QVERIFY(state.trialRun.restorePointHeld);
    }

    // A project from a file with page 12 in use, then a read-in: what was read is all there is.
    // The transfer takes it again as it came, and nothing hidden stays behind to act.
    void readInLeavesNoHiddenPage() {
        EditableState state;
        state.project = projectFrom(topLeftBoard(), 0, "1:222222222:0 12:111111111:2");
        QVERIFY(buildTransfer(state.project).refused());
        const std::string reply = "0010100000000000000aaaa90";
        applyDeviceContent(state, *decodeReply(reply));
        QCOMPARE(packedPages(state.project), kWorkedPage);
        const TransferMessage again = buildTransfer(state.project);
        QVERIFY(!again.refused());
        QCOMPARE(readInReply(*receiveTransfer(again.units)), reply);
    }

    void applyEmptyReply() {
        EditableState state = busyState();
        applyDeviceContent(state, *decodeReply("0000100000000000000"));
        QCOMPARE(state.project.pageCount, Value(0));
        QCOMPARE(state.pageShown, Value(1));
        QCOMPARE(state.project.conditions.actions[1], Action::Nothing);
        QCOMPARE(state.project.conditions.patterns[1], blankPattern());
        QCOMPARE(boardText(state.trialRun.restorePoint), topLeftBoard());
    }

    void applyLifeReply() {
        EditableState state = busyState();
        state.project.mode = Mode::Normal;
        EditableState expected = state;
        expected.project.mode = Mode::Life;
        expected.project.board = boardFrom(topLeftBoard());
        expected.trialRun.restorePoint = expected.project.board;
        applyDeviceContent(state, *decodeReply("0ff0100000000000000"));
        QCOMPARE(state, expected);  // pages, page count and page shown as they were
    }

    void roundTrip_data() {
        QTest::addColumn<QStringList>("board");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("packed");  // the pages as they come back
        QTest::addColumn<QString>("reply");   // the device's reply, when worth stating

        QTest::newRow("worked normal example")
            << topLeftBoard() << 0 << kWorkedPage << kWorkedPage << "0010100000000000000aaaa90";
        QTest::newRow("worked life example")
            << topLeftBoard() << 1 << kWorkedPage << QString() << "0ff0100000000000000";
        QTest::newRow("nine pages, glider")
            << QStringList{".#......", "..#.....", "###.....", "........",
                           "........", "........", "....#...", "#......#"}
            << 0
            << "1:012012012:0 2:111111111:1 3:222222222:2 4:000000000:3 5:210210210:0 "
               "6:102102102:1 7:000111222:2 8:222111000:3 9:121212121:0"
            << "1:012012012:0 2:111111111:1 3:222222222:2 4:000000000:3 5:210210210:0 "
               "6:102102102:1 7:000111222:2 8:222111000:3 9:121212121:0"
            << QString();
        QTest::newRow("gaps close up, order kept")
            << topLeftBoard() << 0 << QStringLiteral("2:000000000:1 6:111111111:3")
            << QStringLiteral("1:000000000:1 2:111111111:3") << QString();
    }

    void roundTrip() {
        QFETCH(QStringList, board);
        QFETCH(int, mode);
        QFETCH(QString, pages);
        QFETCH(QString, packed);
        QFETCH(QString, reply);

        const Project sent = projectFrom(board, mode, pages);
        const TransferMessage message = buildTransfer(sent);
        const auto memory = receiveTransfer(message.units);
        QVERIFY(memory);
        const std::string text = readInReply(*memory);
        if (!reply.isEmpty())
            QCOMPARE(QString::fromStdString(text), reply);
        const auto content = decodeReply(text);
        QVERIFY(content);
        EditableState back;
        applyDeviceContent(back, *content);
        QCOMPARE(back.project.mode, sent.mode);
        QCOMPARE(back.project.board, sent.board);
        QCOMPARE(packedPages(back.project), mode == 1 ? QString() : packed);
    }

    void deviceRejectsBrokenTransfers_data() {
        QTest::addColumn<QString>("units");
        QTest::newRow("unknown header") << "0a 00 00 00 00 00 00 00 00";
        QTest::newRow("one unit short") << "ff 00 00 00 00 00 00 00";
        QTest::newRow("record missing") << "01 00 00 00 00 00 00 00 00 aa aa";
        QTest::newRow("row not hex") << "ff 00 00 0g 00 00 00 00 00";
    }

    void deviceRejectsBrokenTransfers() {
        QFETCH(QString, units);
        std::vector<std::string> list;
        for (const QString &unit : units.split(QLatin1Char(' ')))
            list.push_back(unit.toStdString());
        QVERIFY(!receiveTransfer(list));
    }

private:
    static Pattern blankPattern() {
        Pattern pattern;
        pattern.fill(kPatternAny);
        return pattern;
    }
};

QTEST_APPLESS_MAIN(TestWireFormat)
#include "tst_wire_format.moc"
