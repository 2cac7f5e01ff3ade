// The trial run: the wrapped board, condition matching, the two step rules and the
// restore point.

#include <QtTest>

#include <vector>

#include "support/board_text.h"
#include "support/fixed_random.h"
#include "trial/rules.h"
#include "trial/wrap_board.h"
#include "trial_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

class TrialTest : public QObject {
    Q_OBJECT

private slots:
    void wrapBoardRepeatsOppositeEdge_data();
    void wrapBoardRepeatsOppositeEdge();
    void check_data();
    void check();
    void conditionStep_data();
    void conditionStep();
    void randomAction_data();
    void randomAction();
    void otherValuesInNormalMode_data();
    void otherValuesInNormalMode();
    void life_data();
    void life();
    void lifeCountsValues_data();
    void lifeCountsValues();
    void restorePoint_data();
    void restorePoint();
    void emptyStepTakesRestorePoint();
};

void TrialTest::wrapBoardRepeatsOppositeEdge_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("upper-left corner") << 0 << 0 << 7 << 7;
    QTest::newRow("upper-right corner") << 9 << 0 << 0 << 7;
    QTest::newRow("lower-left corner") << 0 << 9 << 7 << 0;
    QTest::newRow("lower-right corner") << 9 << 9 << 0 << 0;
    QTest::newRow("top edge") << 3 << 0 << 2 << 7;
    QTest::newRow("bottom edge") << 4 << 9 << 3 << 0;
    QTest::newRow("left edge") << 0 << 5 << 7 << 4;
    QTest::newRow("right edge") << 9 << 2 << 0 << 1;
    QTest::newRow("first inner cell") << 1 << 1 << 0 << 0;
    QTest::newRow("last inner cell") << 8 << 8 << 7 << 7;
    QTest::newRow("inner cell") << 6 << 3 << 5 << 2;
}

void TrialTest::wrapBoardRepeatsOppositeEdge() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, x);
    QFETCH(int, y);
    Board board;
    for (int n = 0; n < kBoardCells; ++n)
        board.at(n) = static_cast<Value>(100 + n);
    QCOMPARE(wrapBoard(board)(a, b), board(x, y));
}

void TrialTest::check_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("expected");
    const QStringList corner{"........", "........", "........", "........",
                             "........", "........", "........", ".......#"};
    const QStringList origin{"#.......", "........", "........", "........",
                             "........", "........", "........", "........"};
    const QStringList upperRight{"..#.....", "........", "........", "........",
                                 "........", "........", "........", "........"};
    const QStringList lowerLeft{"........", "........", "#.......", "........",
                                "........", "........", "........", "........"};
    QTest::newRow("nine any match an empty board") << kAllOff << kAny << 4 << 5 << 1;
    QTest::newRow("centre on, cell on") << origin << kCentreOn << 1 << 1 << 1;
    QTest::newRow("centre on, cell off") << origin << kCentreOn << 2 << 1 << 0;
    QTest::newRow("one differing cell among matches")
        << origin << QStringLiteral("........*") << 2 << 2 << 0;
    QTest::newRow("upper-left across the corner")
        << corner << QStringLiteral("#********") << 1 << 1 << 1;
    QTest::newRow("right across the edge") << origin << QStringLiteral("*****#***") << 8 << 1 << 1;
    QTest::newRow("below across the edge") << origin << QStringLiteral("*******#*") << 1 << 8 << 1;
    QTest::newRow("upper-right is column +1, row -1")
        << upperRight << QStringLiteral("**#******") << 2 << 2 << 1;
    QTest::newRow("upper-right is not row +1, column -1")
        << lowerLeft << QStringLiteral("**#******") << 2 << 2 << 0;
}

void TrialTest::check() {
    QFETCH(QStringList, board);
    QFETCH(QString, pattern);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, expected);
    QCOMPARE(tavimo::check(wrapBoard(boardFrom(board)), patternFrom(pattern), x, y), expected);
}

void TrialTest::conditionStep_data() {
    QTest::addColumn<QList<TestPage>>("pages");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QStringList onlyLast{"........", "........", "........", "........",
                               "........", "........", "........", ".......#"};
    const QStringList firstAndLast{"#.......", "........", "........", "........",
                                   "........", "........", "........", ".......#"};
    const QStringList onlyFirst{"#.......", "........", "........", "........",
                                "........", "........", "........", "........"};
    const QStringList firstTwo{"##......", "........", "........", "........",
                               "........", "........", "........", "........"};

    QTest::newRow("nine any, ON") << QList<TestPage>{{1, kAny, Action::On}} << kMixed << kAllOn;
    QTest::newRow("nine any, invert")
        << QList<TestPage>{{1, kAny, Action::Invert}} << kMixed << kMixedInverted;
    QTest::newRow("centre on, OFF")
        << QList<TestPage>{{1, kCentreOn, Action::Off}} << kMixed << kAllOff;
    QTest::newRow("upper-left across the corner")
        << QList<TestPage>{{1, "#********", Action::On}} << onlyLast << firstAndLast;
    QTest::newRow("left cell does not spread within a step")
        << QList<TestPage>{{1, "***#*****", Action::On}} << onlyFirst << firstTwo;
    QTest::newRow("later page matches the board before the step")
        << QList<TestPage>{{1, kCentreOff, Action::On}, {2, kCentreOn, Action::Off}} << kMixed
        << kMixedInverted;
    QTest::newRow("ON then OFF") << QList<TestPage>{{1, kAny, Action::On}, {2, kAny, Action::Off}}
                                 << kMixed << kAllOff;
    QTest::newRow("OFF then ON") << QList<TestPage>{{1, kAny, Action::Off}, {2, kAny, Action::On}}
                                 << kMixed << kAllOn;
    QTest::newRow("invert then invert")
        << QList<TestPage>{{1, kAny, Action::Invert}, {2, kAny, Action::Invert}} << kMixed
        << kMixed;
    QTest::newRow("ON then invert")
        << QList<TestPage>{{1, kAny, Action::On}, {2, kAny, Action::Invert}} << kMixed << kAllOff;
    QTest::newRow("pages apply in ascending slot order")
        << QList<TestPage>{{5, kAny, Action::Off}, {2, kAny, Action::On}} << kMixed << kAllOff;
    QTest::newRow("do-nothing page between is skipped")
        << QList<TestPage>{{1, kAny, Action::On},
                           {2, kAny, Action::Nothing},
                           {3, kAny, Action::Invert}}
        << kMixed << kAllOff;
    QTest::newRow("page above the page count")
        << QList<TestPage>{{12, kAny, Action::On}} << kMixed << kAllOn;
    QTest::newRow("last page slot")
        << QList<TestPage>{{kLastPage, kAny, Action::Invert}} << kMixed << kMixedInverted;
    QTest::newRow("slot 0 is never a condition")
        << QList<TestPage>{{0, kAny, Action::On}} << kMixed << kMixed;
}

void TrialTest::conditionStep() {
    QFETCH(QList<TestPage>, pages);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    Project project = normalProject(pages, before);
    test::FixedRandom random{};
    step(project, random);
    QCOMPARE(boardText(project.board), after);
}

void TrialTest::randomAction_data() {
    QTest::addColumn<QList<TestPage>>("pages");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("log");
    const QStringList three{".....#..", "..#.....", "........", "#.......",
                            "........", "........", "........", "........"};
    const QStringList threeDrawn{".....#..", "........", "........", "#.......",
                                 "........", "........", "........", "........"};
    const QStringList two{".....#..", "..#.....", "........", "........",
                          "........", "........", "........", "........"};
    const QStringList twoDrawn{"........", "..#.....", "........", "........",
                               "........", "........", "........", "........"};
    const QStringList one{".....#..", "........", "........", "........",
                          "........", "........", "........", "........"};

    // Visit order is rows top to bottom, columns left to right: (5,0), (2,1), (0,3).
    QTest::newRow("one draw per matching cell in visit order")
        << QList<TestPage>{{1, kCentreOn, Action::Random}} << three << QList<double>{0.7, 0.2, 0.5}
        << threeDrawn << QStringLiteral("rdrdrd");
    // Page 1 draws for (5,0) then (2,1); page 2 redraws them with the third and fourth.
    QTest::newRow("all cells of a page before the next page")
        << QList<TestPage>{{1, kCentreOn, Action::Random}, {2, kCentreOn, Action::Random}} << two
        << QList<double>{0.9, 0.7, 0.2, 0.6} << twoDrawn << QStringLiteral("rdrdrdrd");
    QTest::newRow("do-nothing and unmatched pages draw nothing")
        << QList<TestPage>{{1, kAny, Action::Nothing},
                           {2, kCentreOn, Action::Random},
                           {3, QStringLiteral("#########"), Action::Random}}
        << one << QList<double>{0.3} << kAllOff << QStringLiteral("rd");
}

void TrialTest::randomAction() {
    QFETCH(QList<TestPage>, pages);
    QFETCH(QStringList, before);
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, after);
    QFETCH(QString, log);
    Project project = normalProject(pages, before);
    LoggingRandom random(std::vector<double>(draws.begin(), draws.end()));
    step(project, random);
    QCOMPARE(boardText(project.board), after);
    QCOMPARE(random.log, log);
}

void TrialTest::otherValuesInNormalMode_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("action");
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("expected");
    QTest::newRow("not matched by on") << kCentreOn << int(Action::On) << 0.0 << 5;
    QTest::newRow("not matched by off") << kCentreOff << int(Action::On) << 0.0 << 5;
    QTest::newRow("any, ON") << kAny << int(Action::On) << 0.0 << 1;
    QTest::newRow("any, OFF") << kAny << int(Action::Off) << 0.0 << 0;
    QTest::newRow("any, invert makes it off") << kAny << int(Action::Invert) << 0.0 << 0;
    QTest::newRow("any, random low") << kAny << int(Action::Random) << 0.2 << 0;
    QTest::newRow("any, random high") << kAny << int(Action::Random) << 0.7 << 1;
}

void TrialTest::otherValuesInNormalMode() {
    QFETCH(QString, pattern);
    QFETCH(int, action);
    QFETCH(double, draw);
    QFETCH(int, expected);
    Project project = normalProject({{1, pattern, static_cast<Action>(action)}}, kAllOff);
    project.board(3, 3) = 5;
    test::FixedRandom random(std::vector<double>(kBoardCells, draw));
    step(project, random);
    QCOMPARE(project.board(3, 3), Value(expected));
}

void TrialTest::life_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("after");
    const QStringList single{"........", "........", "...#....", "........",
                             "........", "........", "........", "........"};
    const QStringList block{"........", "........", "...##...", "...##...",
                            "........", "........", "........", "........"};
    const QStringList row{"........", "........", "..###...", "........",
                          "........", "........", "........", "........"};
    const QStringList column{"........", "...#....", "...#....", "...#....",
                             "........", "........", "........", "........"};
    const QStringList rowAcrossEdge{"##.....#", "........", "........", "........",
                                    "........", "........", "........", "........"};
    const QStringList columnAcrossEdge{"#.......", "#.......", "........", "........",
                                       "........", "........", "........", "#......."};
    const QStringList gliderShifted{"........", "..#.....", "...#....", ".###....",
                                    "........", "........", "........", "........"};

    QTest::newRow("single cell dies") << single << 1 << kAllOff;
    QTest::newRow("block stays") << block << 1 << block;
    QTest::newRow("blinker turns") << row << 1 << column;
    QTest::newRow("blinker period 2") << row << 2 << row;
    QTest::newRow("blinker across the edge") << rowAcrossEdge << 1 << columnAcrossEdge;
    QTest::newRow("glider one cell on after 4") << kGlider << 4 << gliderShifted;
    QTest::newRow("glider home after 32") << kGlider << 32 << kGlider;
}

void TrialTest::life() {
    QFETCH(QStringList, before);
    QFETCH(int, steps);
    QFETCH(QStringList, after);
    // Conditions that would change every cell in normal mode take no part in life mode.
    Project project = normalProject({{1, kAny, Action::On}, {2, kAny, Action::Random}}, before);
    project.mode = Mode::Life;
    test::FixedRandom random{};
    for (int i = 0; i < steps; ++i)
        step(project, random);
    QCOMPARE(boardText(project.board), after);
}

void TrialTest::lifeCountsValues_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QList<int>>("neighbours");
    QTest::addColumn<int>("expected");
    QTest::newRow("two keep a value of 5") << 5 << QList<int>{1, 1} << 5;
    QTest::newRow("two keep a value of -3") << -3 << QList<int>{1, 1} << -3;
    QTest::newRow("one neighbour of 3 gives birth") << 0 << QList<int>{3} << 1;
    QTest::newRow("one neighbour of 2 keeps") << 1 << QList<int>{2} << 1;
    QTest::newRow("negative neighbour lowers the count") << 1 << QList<int>{1, 1, 1, -1} << 1;
    QTest::newRow("large sum is not wrapped to 3") << 0 << QList<int>{32767, 32767, 5} << 0;
    QTest::newRow("small sum is not wrapped to 2") << 1 << QList<int>{-32768, -32768, 2} << 0;
    QTest::newRow("eight maximal neighbours")
        << 1 << QList<int>{32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767} << 0;
    QTest::newRow("eight minimal neighbours")
        << 1 << QList<int>{-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768} << 0;
}

void TrialTest::lifeCountsValues() {
    QFETCH(int, cell);
    QFETCH(QList<int>, neighbours);
    QFETCH(int, expected);
    // The cell sits at (3, 3); its neighbours are filled row by row from the upper left.
    const int around[][2] = {{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}};
    Project project;
    project.mode = Mode::Life;
    project.board(3, 3) = static_cast<Value>(cell);
    for (int i = 0; i < neighbours.size(); ++i)
        project.board(around[i][0], around[i][1]) = static_cast<Value>(neighbours[i]);
    test::FixedRandom random{};
    step(project, random);
    QCOMPARE(project.board(3, 3), Value(expected));
}

void TrialTest::restorePoint_data() {
    // ops: 's' a life step of a glider, 'e' a board edit (cell (7,7) toggled, which ends the
    // run as the board editor does), 'r' restore. expected: the board as it was after that
    // many ops (0 the start board), or -1 for an all-off board.
    QTest::addColumn<QString>("ops");
    QTest::addColumn<int>("expected");
    QTest::newRow("restore before any step turns all off") << QStringLiteral("r") << -1;
    QTest::newRow("three steps then restore") << QStringLiteral("sssr") << 0;
    QTest::newRow("second restore gives the same") << QStringLiteral("sssrr") << 0;
    QTest::newRow("step, edit, step, restore") << QStringLiteral("sesr") << 2;
    QTest::newRow("edit without a new step is dropped") << QStringLiteral("ser") << 0;
    QTest::newRow("edit after restore starts a new run") << QStringLiteral("srsesr") << 4;
}

void TrialTest::restorePoint() {
    QFETCH(QString, ops);
    QFETCH(int, expected);
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom(kGlider);
    TrialRun run;
    test::FixedRandom random{};
    std::vector<Board> history{project.board};
    for (const QChar op : ops) {
        if (op == QLatin1Char('s')) {
            runTrialStep(project, run, random);
        } else if (op == QLatin1Char('e')) {
            project.board(7, 7) = project.board(7, 7) == 0 ? 1 : 0;
            run.restorePointHeld = false;
        } else {
            restoreBoard(project.board, run);
        }
        history.push_back(project.board);
    }
    QCOMPARE(boardText(project.board), expected < 0 ? kAllOff : boardText(history[expected]));
    QVERIFY(!run.restorePointHeld);
}

void TrialTest::emptyStepTakesRestorePoint() {
    Project project;
    project.board = boardFrom(kMixed);
    TrialRun run;
    test::FixedRandom random{};
    runTrialStep(project, run, random);
    QCOMPARE(boardText(project.board), kMixed);
    QVERIFY(run.restorePointHeld);
    QCOMPARE(boardText(run.restorePoint), kMixed);
}

QTEST_APPLESS_MAIN(TrialTest)
#include "tst_trial.moc"
