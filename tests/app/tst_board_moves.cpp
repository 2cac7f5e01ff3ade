// The moves of 盤面 and 条件 in the real window: each gives its board or pattern as one undo step
// named after it, a board move ends the run of trial steps, the pattern's moves rest in life
// mode, and Ctrl+Shift+arrows shift the board while the arrows alone still move between lamps.

#include <QAction>
#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include "pattern_window.h"
#include "support/state_text.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Three lamps in the top-left corner and one near the bottom right, so that every move shows
// and the shifts wrap.
const QStringList kStartRows{"###.....", "#.......", "........", "........",
                             "........", "........", "........", "......#."};

}  // namespace

class TestBoardMoves : public QObject {
    Q_OBJECT

private slots:
    void boardMovesGiveTheirBoards_data();
    void boardMovesGiveTheirBoards();
    void boardMoveEndsTheRunOfTrialSteps();
    void patternMovesGiveTheirPatterns_data();
    void patternMovesGiveTheirPatterns();
    void patternMovesRestInLifeMode();
    void shiftKeysMoveTheBoardArrowsMoveTheFocus_data();
    void shiftKeysMoveTheBoardArrowsMoveTheFocus();
    void itemsFollowALanguageChange();
};

void TestBoardMoves::boardMovesGiveTheirBoards_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("up") << "shiftUp"
                        << "上へずらす"
                        << rows({{0, "#......."}, {6, "......#."}, {7, "###....."}});
    QTest::newRow("down") << "shiftDown"
                          << "下へずらす"
                          << rows({{0, "......#."}, {1, "###....."}, {2, "#......."}});
    QTest::newRow("left") << "shiftLeft"
                          << "左へずらす"
                          << rows({{0, "##.....#"}, {1, ".......#"}, {7, ".....#.."}});
    QTest::newRow("right") << "shiftRight"
                           << "右へずらす"
                           << rows({{0, ".###...."}, {1, ".#......"}, {7, ".......#"}});
    QTest::newRow("turn right")
        << "turnRight"
        << "右へ回す" << rows({{0, "......##"}, {1, ".......#"}, {2, ".......#"}, {6, "#......."}});
    QTest::newRow("turn left")
        << "turnLeft"
        << "左へ回す" << rows({{1, ".......#"}, {5, "#......."}, {6, "#......."}, {7, "##......"}});
    QTest::newRow("mirror left-right")
        << "mirrorLeftRight"
        << "左右反転" << rows({{0, ".....###"}, {1, ".......#"}, {7, ".#......"}});
    QTest::newRow("mirror top-bottom")
        << "mirrorTopBottom"
        << "上下反転" << rows({{0, "......#."}, {6, "#......."}, {7, "###....."}});
}

// Each item gives its board on screen as one step named after it, which undo takes back and
// redo gives again.
void TestBoardMoves::boardMovesGiveTheirBoards() {
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    WindowFixture f;
    setBoard(f, kStartRows);
    const int steps = f.document().history().count();
    f.trigger(item);
    QCOMPARE(f.shownBoard(), expected);
    QCOMPARE(boardText(f.project().board), expected);
    QCOMPARE(f.document().history().count(), steps + 1);
    QCOMPARE(f.control<QAction>("undo")->text(), QStringLiteral("取り消し(&U)：%1").arg(name));
    f.trigger("undo");
    QCOMPARE(f.shownBoard(), kStartRows);
    QCOMPARE(f.control<QAction>("redo")->text(), QStringLiteral("やり直し(&R)：%1").arg(name));
    f.trigger("redo");
    QCOMPARE(f.shownBoard(), expected);
}

void TestBoardMoves::boardMoveEndsTheRunOfTrialSteps() {
    WindowFixture f;
    f.click("Option1(1)");  // life mode
    setBoard(f, kGliderRows);
    f.click("Command13");
    f.click("Command13");
    QCOMPARE(f.document().trialRun().stepCount, 2);
    f.trigger("shiftRight");
    QCOMPARE(f.document().trialRun().stepCount, 0);
    QVERIFY(!f.document().trialRun().restorePointHeld);
    f.click("Command13");  // the next step starts from the moved board
    f.click("Command14");
    QCOMPARE(f.shownBoard(), rows({{1, "...#...."}, {2, ".#.#...."}, {3, "..##...."}}));
}

void TestBoardMoves::patternMovesGiveTheirPatterns_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The start: "##." over "*.." over "..#".
    QTest::newRow("up") << "patternShiftUp"
                        << "条件を上へずらす"
                        << "*....###.";
    QTest::newRow("down") << "patternShiftDown"
                          << "条件を下へずらす"
                          << "..###.*..";
    QTest::newRow("left") << "patternShiftLeft"
                          << "条件を左へずらす"
                          << "#.#..*.#.";
    QTest::newRow("right") << "patternShiftRight"
                           << "条件を右へずらす"
                           << ".##.*.#..";
    QTest::newRow("turn right") << "patternTurnRight"
                                << "条件を右へ回す"
                                << ".*#..##..";
    QTest::newRow("turn left") << "patternTurnLeft"
                               << "条件を左へ回す"
                               << "..##..#*.";
    QTest::newRow("mirror left-right") << "patternMirrorLeftRight"
                                       << "条件を左右反転"
                                       << ".##..*#..";
    QTest::newRow("mirror top-bottom") << "patternMirrorTopBottom"
                                       << "条件を上下反転"
                                       << "..#*..##.";
}

// The pattern of the page shown moves, page 2 here, and nothing else; one step, named.
void TestBoardMoves::patternMovesGiveTheirPatterns() {
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    WindowFixture f;
    setBoard(f, kStartRows);
    f.click("Command11");  // to page 2
    f.document().editShownPage(QStringLiteral("set up"), [](Pattern &pattern, Action &action) {
        pattern = patternFrom(QStringLiteral("##.*....#"));
        action = Action::Invert;
    });
    const EditableState before = f.state();
    f.trigger(item);
    QCOMPARE(f.shownPattern(), expected);
    EditableState after = f.state();
    QCOMPARE(after.project.conditions.patterns[2], patternFrom(expected));
    after.project.conditions.patterns[2] = before.project.conditions.patterns[2];
    QCOMPARE(describe(after.project), describe(before.project));
    QCOMPARE(f.document().undoName(), name);
    f.trigger("undo");
    QCOMPARE(f.shownPattern(), QStringLiteral("##.*....#"));
}

void TestBoardMoves::patternMovesRestInLifeMode() {
    WindowFixture f;
    f.document().editShownPage(QStringLiteral("set up"), [](Pattern &pattern, Action &) {
        pattern = patternFrom(QStringLiteral("##.*....#"));
    });
    f.click("Option1(1)");
    const EditableState before = f.state();
    for (const char *item : {"patternShiftUp", "patternTurnRight", "patternMirrorLeftRight"}) {
        QVERIFY(!f.control<QAction>(item)->isEnabled());
        f.trigger(item);
    }
    QCOMPARE(describe(f.project()), describe(before.project));
    f.click("Option1(0)");
    QVERIFY(f.control<QAction>("patternShiftUp")->isEnabled());
}

void TestBoardMoves::shiftKeysMoveTheBoardArrowsMoveTheFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("nextCell");  // where the arrow key alone moves the focus
    QTest::newRow("up") << int(Qt::Key_Up) << "shiftUp"
                        << "Command1(1)";
    QTest::newRow("down") << int(Qt::Key_Down) << "shiftDown"
                          << "Command1(17)";
    QTest::newRow("left") << int(Qt::Key_Left) << "shiftLeft"
                          << "Command1(8)";
    QTest::newRow("right") << int(Qt::Key_Right) << "shiftRight"
                           << "Command1(10)";
}

// With a lamp focused, Ctrl+Shift+arrow does what the item does and leaves the focus; the arrow
// alone moves the focus and leaves the board.
void TestBoardMoves::shiftKeysMoveTheBoardArrowsMoveTheFocus() {
    QFETCH(int, key);
    QFETCH(QString, item);
    QFETCH(QString, nextCell);
    WindowFixture keyed;
    WindowFixture menu;
    for (WindowFixture *f : {&keyed, &menu})
        setBoard(*f, kStartRows);
    menu.trigger(item);
    keyed.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(keyed.window.get()));
    keyed.control("Command1(9)")->setFocus();
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(key)));
    QCOMPARE(keyed.shownBoard(), menu.shownBoard());
    QCOMPARE(keyed.document().undoName(), menu.document().undoName());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1(9)"));
    const QStringList moved = keyed.shownBoard();
    press(QKeySequence(Qt::Key(key)));
    QCOMPARE(QApplication::focusWidget()->objectName(), nextCell);
    QCOMPARE(keyed.shownBoard(), moved);
}

// The pattern items are worded anew when the language changes while the window is open.
void TestBoardMoves::itemsFollowALanguageChange() {
    WindowFixture f;
    const auto texts = [&f] {
        QStringList list;
        for (const char *item : {"shiftLeft", "patternTurnRight", "copyBoard", "pasteBoard",
                                 "importPattern", "exportBoard"})
            list << f.control<QAction>(item)->text();
        return list;
    };
    const QStringList japanese{"左へずらす(&L)", "右へ回す(&C)",    "コピー(&C)",
                               "貼り付け(&P)",   "読み込む(&I)...", "書き出す(&E)..."};
    QCOMPARE(texts(), japanese);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/tavimo_en.qm")));
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(texts(), QStringList({"Shift &Left", "Turn Right (&Clockwise)", "&Copy", "&Paste",
                                       "&Import...", "&Export..."}));
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(texts(), japanese);
}

QTEST_MAIN(TestBoardMoves)
#include "tst_board_moves.moc"
