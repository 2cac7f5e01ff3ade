// The step engine on 64-bit boards: the neighbourhood on the torus, and agreement with the rule
// applied cell by cell on a hundred thousand random boards and rule sets, in both modes and with
// every action, random ones included (both sides then draw from the same fixed sequence and keep
// the same bits of what they drew).

#include <QtTest>
#include <random>

#include "random_rules.h"
#include "support/board_text.h"
#include "trial/bit_board.h"
#include "trial/rules.h"
#include "trial/step_engine.h"
#include "trial/trial_step.h"

using namespace tavimo;
using namespace tavimo::test;

class TestStepEngine : public QObject {
    Q_OBJECT

private slots:
    void neighbourhoodContinuesOnTheOppositeEdge_data();
    void neighbourhoodContinuesOnTheOppositeEdge();
    void bitsHoldOnlyBoardsOfOffAndOn();
    void agreesWithTheRuleCellByCell();
};

void TestStepEngine::neighbourhoodContinuesOnTheOppositeEdge_data() {
    QTest::addColumn<int>("dx");  // the pattern cell's offset from the centre
    QTest::addColumn<int>("dy");
    QTest::addColumn<QStringList>("seen");  // what each cell sees of a board with (0,0) on
    const QStringList none(8, "........");
    auto only = [&none](int x, int y) {
        QStringList rows = none;
        rows[y][x] = '#';
        return rows;
    };
    // The cell that sees (0, 0) at offset (dx, dy) is (-dx, -dy) on the torus.
    QTest::newRow("itself") << 0 << 0 << only(0, 0);
    QTest::newRow("right neighbour") << 1 << 0 << only(7, 0);
    QTest::newRow("left neighbour") << -1 << 0 << only(1, 0);
    QTest::newRow("neighbour below") << 0 << 1 << only(0, 7);
    QTest::newRow("neighbour above") << 0 << -1 << only(0, 1);
    QTest::newRow("lower right, across the corner") << 1 << 1 << only(7, 7);
    QTest::newRow("upper left") << -1 << -1 << only(1, 1);
}

void TestStepEngine::neighbourhoodContinuesOnTheOppositeEdge() {
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QStringList, seen);
    const BitBoard origin = *toBits(boardFrom({"#......."}));
    const int k = 3 * (dy + 1) + dx + 1;
    QCOMPARE(boardText(fromBits(neighbourhood(origin)[k])), seen);
}

void TestStepEngine::bitsHoldOnlyBoardsOfOffAndOn() {
    Board board = boardFrom({"#......#", "", "", "", "", "", "", ".......#"});
    QCOMPARE(fromBits(*toBits(board)), board);
    QCOMPARE(*toBits(board), BitBoard{0x8000000000000081});
    board(3, 3) = 5;
    QVERIFY(!toBits(board));
    board(3, 3) = -1;
    QVERIFY(!toBits(board));
}

void TestStepEngine::agreesWithTheRuleCellByCell() {
    constexpr int kCases = 100'000;
    std::mt19937_64 random(20261212);
    int randomPagesMet = 0;
    for (int i = 0; i < kCases; ++i) {
        const Mode mode = i % 4 == 0 ? Mode::Life : Mode::Normal;
        const ConditionSet conditions = randomConditions(random);
        const BitBoard bits = randomBoard(random);
        const std::uint64_t seed = random();

        SeededRandom engineRandom(seed);
        StepDraws engineDraws;
        engineDraws.drawnFor[1] = ~BitBoard{0};  // left from an earlier step: to be cleared
        const BitBoard byEngine =
            StepEngine(mode, conditions).step(bits, engineRandom, &engineDraws);
        SeededRandom cellRandom(seed);
        StepDraws cellDraws;
        const Board byCell =
            stepCellByCell(fromBits(bits), mode, conditions, cellRandom, &cellDraws);

        if (fromBits(byEngine) != byCell || engineRandom.log != cellRandom.log ||
            engineDraws != cellDraws) {
            QFAIL(qPrintable(
                QStringLiteral("case %1 (mode %2) differs:\nengine %3\ncells  %4")
                    .arg(i)
                    .arg(static_cast<int>(mode))
                    .arg(boardText(fromBits(byEngine)).join('|'), boardText(byCell).join('|'))));
        }
        randomPagesMet += engineRandom.log.empty() ? 0 : 1;
    }
    QVERIFY2(randomPagesMet > kCases / 10, "too few cases drew at random to show anything");
}

QTEST_APPLESS_MAIN(TestStepEngine)
#include "tst_step_engine.moc"
