// The explanation of a step: on a hundred thousand random boards and rule sets, every cell's
// list of pages is exactly the pages whose pattern matches, and replaying it gives exactly the
// board of the step, with the bits the step drew; cells explained in words; the neighbourhood
// with its wrapped cells; the lamps a step switched on and off.

#include <QtTest>
#include <random>

#include "random_rules.h"
#include "trial/explanation_text.h"
#include "trial/lamp_changes.h"
#include "trial/rules.h"
#include "trial/step_explanation.h"
#include "trial/wrap_board.h"
#include "trial_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The value of a cell after a page as the rule reads: ON 1, OFF 0, invert 1 from 0 and 0 from
// anything else; a random page gives the bit it drew.
Value replay(Action action, Value value, Value drawn) {
    switch (action) {
        case Action::On:
            return 1;
        case Action::Off:
            return 0;
        case Action::Invert:
            return value == 0 ? 1 : 0;
        case Action::Random:
            return drawn;
        case Action::Nothing:
            break;
    }
    return value;
}

// The sum of the eight neighbours of (x, y) on the torus.
int neighbourSumOf(const Board &board, int x, int y) {
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                sum +=
                    board((x + dx + kBoardSide) % kBoardSide, (y + dy + kBoardSide) % kBoardSide);
    return sum;
}

// Now and then a board with values other than 0 and 1, some of them met by a pattern cell.
void addOtherValues(std::mt19937_64 &random, Board &board, ConditionSet &conditions) {
    const Value others[] = {2, 5, -1};
    for (int i = 0; i < 4; ++i)
        board.at(static_cast<int>(random() % kBoardCells)) = others[random() % 3];
    conditions.patterns[1 + random() % kLastPage].at(static_cast<int>(random() % kPatternCells)) =
        5;
}

// One step of the differential test: what went in, the step made, and its explanations with
// and without the bits it drew.
struct StepCase {
    Board board;
    Mode mode = Mode::Normal;
    ConditionSet conditions;
    Board next{};
    StepDraws draws{};
    StepExplanation explained{};
    StepExplanation beforeTheStep{};
};

// What is wrong with the explanation of cell n, or nothing. Counts the random pages met.
const char *cellFault(const StepCase &step, int n, int &randomEntries) {
    const int x = n % kBoardSide;
    const int y = n / kBoardSide;
    const CellExplanation &cell = step.explained.cells[n];
    const CellExplanation &open = step.beforeTheStep.cells[n];
    if (cell.before != step.board.at(n) || cell.next != step.next.at(n))
        return "value before or next";
    if (step.mode == Mode::Life) {
        if (cell.neighbours != neighbourSumOf(step.board, x, y))
            return "neighbours";
        if (cell.outcome != lifeOutcome(step.board.at(n), step.next.at(n)))
            return "outcome";
        return open.next == cell.next ? nullptr : "life draws nothing";
    }
    // The pages listed are those in use whose pattern matches, in ascending order.
    const WrapBoard wrap = wrapBoard(step.board);
    int listed = 0;
    for (int page = 1; page <= kLastPage; ++page) {
        const Action action = step.conditions.actions[page];
        if (action == Action::Nothing ||
            check(wrap, step.conditions.patterns[page], x + 1, y + 1) != 1)
            continue;
        if (listed >= cell.appliedCount || cell.applied[listed].page != page ||
            cell.applied[listed].action != action)
            return "pages listed";
        ++listed;
    }
    if (listed != cell.appliedCount || open.appliedCount != cell.appliedCount)
        return "pages listed";
    // Replaying the list, with the bits drawn, gives each value after and the next one.
    Value value = step.board.at(n);
    for (int e = 0; e < cell.appliedCount; ++e) {
        const AppliedPage &applied = cell.applied[e];
        if (applied.action == Action::Random) {
            if (((step.draws.drawnFor[applied.page] >> n) & 1U) == 0)
                return "a draw for each random page";
            ++randomEntries;
        }
        value = replay(applied.action, value,
                       static_cast<Value>((step.draws.drawnOne[applied.page] >> n) & 1U));
        if (applied.after != value)
            return "value after a page";
        // Before the step: the same page, with the value when no draw decides it.
        const AppliedPage &unknown = open.applied[e];
        if (unknown.page != applied.page || unknown.action != applied.action ||
            (unknown.after && unknown.after != applied.after) ||
            (applied.action == Action::Random && unknown.after))
            return "the page before the step";
    }
    if (value != step.next.at(n))
        return "replay";
    return !open.next || open.next == value ? nullptr : "next before the step";
}

}  // namespace

class TestStepExplanation : public QObject {
    Q_OBJECT

private slots:
    void replayingEveryCellGivesTheStep();
    void explainsCellInWords_data();
    void explainsCellInWords();
    void saysWhatTheStepDrew();
    void neighbourhoodMarksWrappedCells_data();
    void neighbourhoodMarksWrappedCells();
    void lampChangesOfAStep();
};

void TestStepExplanation::replayingEveryCellGivesTheStep() {
    constexpr int kCases = 100'000;
    std::mt19937_64 random(20260318);
    int randomEntries = 0;
    int otherValueBoards = 0;
    for (int i = 0; i < kCases; ++i) {
        const Mode mode = i % 4 == 0 ? Mode::Life : Mode::Normal;
        ConditionSet conditions = randomConditions(random);
        Board board = fromBits(randomBoard(random));
        if (i % 16 == 1) {
            addOtherValues(random, board, conditions);
            ++otherValueBoards;
        }
        SeededRandom stepRandom(random());
        StepCase step{board, mode, conditions};
        step.next = stepBoard(board, mode, conditions, stepRandom, &step.draws);
        step.explained = explainStep(board, mode, conditions, &step.draws);
        step.beforeTheStep = explainStep(board, mode, conditions);
        for (int n = 0; n < kBoardCells; ++n)
            if (const char *fault = cellFault(step, n, randomEntries))
                QFAIL(qPrintable(QStringLiteral("case %1, cell %2: %3").arg(i).arg(n).arg(fault)));
    }
    QVERIFY2(randomEntries > kCases, "too few random pages met to show anything");
    QVERIFY(otherValueBoards > kCases / 20);
}

void TestStepExplanation::explainsCellInWords_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("lines");
    const QStringList dot{"", "", "", "...#"};  // (3, 3) on
    QTest::newRow("invert, then OFF")
        << normalProject({{2, kCentreOff, Action::Invert}, {5, "***#*****", Action::Off}}, dot) << 4
        << 3 << QStringList{"ページ 2 反転 → 1", "ページ 5 OFF(0) → 0", "次は 0"};
    QTest::newRow("no page matches")
        << normalProject({{1, kCentreOff, Action::On}}, dot) << 3 << 3
        << QStringList{"一致する条件はありません（そのまま）", "次は 1"};
    QTest::newRow("a do-nothing page is not applied")
        << normalProject({{1, kAny, Action::Nothing}, {2, kCentreOn, Action::Invert}}, dot) << 3
        << 3 << QStringList{"ページ 2 反転 → 0", "次は 0"};
    QTest::newRow("the neighbourhood continues across the corner")
        << normalProject({{1, "#********", Action::On}}, {"", "", "", "", "", "", "", ".......#"})
        << 0 << 0 << QStringList{"ページ 1 ON(1) → 1", "次は 1"};
    QTest::newRow("random, before the step")
        << normalProject({{3, kAny, Action::Random}, {4, kAny, Action::Invert}}, dot) << 0 << 0
        << QStringList{"ページ 3 ランダム → 0 か 1（ランダムに決まる）", "ページ 4 反転 → 0 か 1",
                       "次は 0 か 1（ランダムに決まる）"};
    QTest::newRow("random, then ON decides")
        << normalProject({{1, kAny, Action::Random}, {2, kAny, Action::On}}, dot) << 0 << 0
        << QStringList{"ページ 1 ランダム → 0 か 1（ランダムに決まる）", "ページ 2 ON(1) → 1",
                       "次は 1"};
    Project otherValue =
        normalProject({{1, kCentreOn, Action::Off}, {2, kAny, Action::Invert}}, {});
    otherValue.board(6, 2) = 5;
    QTest::newRow("a value other than 0 and 1 matches only any")
        << otherValue << 6 << 2 << QStringList{"ページ 2 反転 → 0", "次は 0"};

    Project blinker = normalProject({{1, kAny, Action::On}}, {"", "", "..###"});
    blinker.mode = Mode::Life;
    QTest::newRow("life, born") << blinker << 3 << 1 << QStringList{"となりは 3 個 → 生まれる"};
    QTest::newRow("life, survives") << blinker << 3 << 2 << QStringList{"となりは 2 個 → 生き残る"};
    QTest::newRow("life, dies") << blinker << 2 << 2 << QStringList{"となりは 1 個 → 消える"};
    QTest::newRow("life, stays off")
        << blinker << 2 << 1 << QStringList{"となりは 2 個 → そのまま"};
}

void TestStepExplanation::explainsCellInWords() {
    QFETCH(Project, project);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QStringList, lines);
    const StepExplanation explained = explainStep(project.board, project.mode, project.conditions);
    QCOMPARE(cellExplanationLines(explained, x, y), lines);
}

// After the step, the explanation says the bit that the step drew, and its board holds it.
void TestStepExplanation::saysWhatTheStepDrew() {
    Project project = normalProject(
        {{3, kCentreOn, Action::Random}, {4, kCentreOn, Action::Invert}}, {"#", "", "#"});
    const Board before = project.board;
    FixedRandom random{0.7, 0.2};  // (0, 0) draws 1, (0, 2) draws 0
    TrialRun run;
    StepDraws draws;
    runTrialStep(project, run, random, &draws);
    const StepExplanation explained = explainStep(before, project.mode, project.conditions, &draws);
    QCOMPARE(cellExplanationLines(explained, 0, 0),
             (QStringList{"ページ 3 ランダム → 1（ランダムに決まった値）", "ページ 4 反転 → 0",
                          "次は 0"}));
    QCOMPARE(cellExplanationLines(explained, 0, 2),
             (QStringList{"ページ 3 ランダム → 0（ランダムに決まった値）", "ページ 4 反転 → 1",
                          "次は 1"}));
    QCOMPARE(project.board(0, 0), Value{0});
    QCOMPARE(project.board(0, 2), Value{1});
}

void TestStepExplanation::neighbourhoodMarksWrappedCells_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("wrapped");  // pattern cells k = 0..8, '#' from the opposite edge
    QTest::addColumn<int>("cornerX");      // the board cell that pattern cell 0 shows
    QTest::addColumn<int>("cornerY");
    QTest::newRow("inside") << 3 << 4 << "........." << 2 << 3;
    QTest::newRow("upper-left corner") << 0 << 0 << "####..#.." << 7 << 7;
    QTest::newRow("right edge") << 7 << 2 << "..#..#..#" << 6 << 1;
    QTest::newRow("bottom edge") << 4 << 7 << "......###" << 3 << 6;
    QTest::newRow("lower-right corner") << 7 << 7 << "..#..####" << 6 << 6;
}

void TestStepExplanation::neighbourhoodMarksWrappedCells() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, wrapped);
    QFETCH(int, cornerX);
    QFETCH(int, cornerY);
    Board board;
    for (int n = 0; n < kBoardCells; ++n)
        board.at(n) = static_cast<Value>(n);
    const std::array<NeighbourCell, 9> cells = neighbourCells(board, x, y);
    QString seen;
    for (const NeighbourCell &cell : cells) {
        seen += cell.wrapped ? QLatin1Char('#') : QLatin1Char('.');
        QCOMPARE(cell.value, board(cell.x, cell.y));
    }
    QCOMPARE(seen, wrapped);
    QCOMPARE(cells[0].x, cornerX);
    QCOMPARE(cells[0].y, cornerY);
    QCOMPARE(cells[4].x, x);
    QCOMPARE(cells[4].y, y);
}

void TestStepExplanation::lampChangesOfAStep() {
    Board before = boardFrom({"##..", "..#"});
    Board after = boardFrom({"#.#.", "..#", "...#"});
    before(3, 3) = 5;  // on, and stays on as 1
    after(3, 3) = 1;
    const LampChanges changes = lampChanges(before, after);
    QCOMPARE(changes.turnedOn, (BitBoard{1} << 2) | (BitBoard{1} << 19));
    QCOMPARE(changes.turnedOff, BitBoard{1} << 1);
    QCOMPARE(lampChangesText(changes), QStringLiteral("点灯 +2 / 消灯 -1"));
    QCOMPARE(lampChanges(after, after), LampChanges{});
}

QTEST_APPLESS_MAIN(TestStepExplanation)
#include "tst_step_explanation.moc"
