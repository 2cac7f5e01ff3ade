// The step engine on 64-bit boards: the neighbourhood on the torus, and agreement with the rule
// applied cell by cell on a hundred thousand random boards and rule sets, in both modes and with
// every action, random ones included (both sides then draw from the same fixed sequence).

#include <QtTest>
#include <random>

#include "support/board_text.h"
#include "trial/bit_board.h"
#include "trial/rules.h"
#include "trial/step_engine.h"
#include "trial/trial_step.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// A random source with a fixed sequence from a seed, which logs its calls ('r' reseed, 'd'
// draw) so that two users can be compared call by call.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseed() override { log += 'r'; }
    double next() override {
        log += 'd';
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    std::string log;

private:
    std::mt19937_64 engine_;
};

// A random rule set: each slot 1..16 in use or not, with every action, and patterns that lean
// towards any so that pages match now and then.
ConditionSet randomConditions(std::mt19937_64 &random) {
    ConditionSet conditions = ConditionSet::blank();
    std::uniform_int_distribution<int> action(0, kActionCount + 2);  // do nothing more often
    std::uniform_int_distribution<int> cell(0, 9);
    for (int slot = 1; slot <= kLastPage; ++slot) {
        conditions.actions[slot] = static_cast<Action>(std::min(action(random), kActionCount - 1));
        for (int k = 0; k < kPatternCells; ++k) {
            const int pick = cell(random);
            conditions.patterns[slot].at(k) = pick == 0   ? kPatternOff
                                              : pick == 1 ? kPatternOn
                                                          : kPatternAny;
        }
    }
    return conditions;
}

// A random board, sparse or dense.
BitBoard randomBoard(std::mt19937_64 &random) {
    BitBoard bits = random();
    switch (random() % 3) {
        case 0:
            return bits & random();  // sparse
        case 1:
            return bits | random();  // dense
        default:
            return bits;
    }
}

}  // namespace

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
        const BitBoard byEngine = StepEngine(mode, conditions).step(bits, engineRandom);
        SeededRandom cellRandom(seed);
        const Board byCell = stepCellByCell(fromBits(bits), mode, conditions, cellRandom);

        if (fromBits(byEngine) != byCell || engineRandom.log != cellRandom.log) {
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
