// The boards of a run recorded for an animation: as many as asked, ending where the board
// settles as the continuous run does, and the steps of one whole loop.

#include <QTest>

#include "support/board_text.h"
#include "support/fixed_random.h"
#include "trial/run_recording.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

Project lifeProject(const QStringList &rows) {
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom(rows);
    return project;
}

const QStringList kGlider = {".#......", "..#.....", "###.....", "........",
                             "........", "........", "........", "........"};
const QStringList kBlinker = {"........", "........", "........", "..###...",
                              "........", "........", "........", "........"};
const QStringList kBlock = {"........", ".##.....", ".##.....", "........",
                            "........", "........", "........", "........"};

}  // namespace

class TestRunRecording : public QObject {
    Q_OBJECT

private slots:
    void gliderComesBackAfter32Steps();
    void stillLifeSettlesAtOnce();
    void blinkerRunsAsLongAsAsked();
    void randomDrawsNeverSettle();
    void stepsAreCapped();
    void wholeLoopSteps_data();
    void wholeLoopSteps();
};

// On the 8 x 8 torus a glider moves one cell across every four steps and is back after 32.
void TestRunRecording::gliderComesBackAfter32Steps() {
    FixedRandom random({});
    const RecordedRun run = recordRun(lifeProject(kGlider), 32, random);
    QCOMPARE(int(run.boards.size()), 33);
    QVERIFY(!run.settled);
    QCOMPARE(boardText(run.boards[32]), kGlider);
    QCOMPARE(boardText(run.boards[4]),
             (QStringList{"........", "..#.....", "...#....", ".###....", "........", "........",
                          "........", "........"}));
}

void TestRunRecording::stillLifeSettlesAtOnce() {
    FixedRandom random({});
    const RecordedRun run = recordRun(lifeProject(kBlock), 32, random);
    QCOMPARE(int(run.boards.size()), 1);
    QVERIFY(run.settled);
}

void TestRunRecording::blinkerRunsAsLongAsAsked() {
    FixedRandom random({});
    const RecordedRun run = recordRun(lifeProject(kBlinker), 5, random);
    QCOMPARE(int(run.boards.size()), 6);
    QVERIFY(!run.settled);
    QCOMPARE(run.boards[5], run.boards[1]);
}

// A page that draws at random may leave the board as it was; the next draws may not, so the
// run goes on, as the continuous run does.
void TestRunRecording::randomDrawsNeverSettle() {
    Project project;
    project.board(0, 0) = 1;
    Pattern &pattern = project.conditions.patterns[1];
    pattern.fill(kPatternAny);
    pattern(1, 1) = kPatternOn;  // only the on cell matches, and draws
    project.conditions.actions[1] = Action::Random;
    FixedRandom random({0.9, 0.9, 0.9});  // each draw keeps the cell on
    const RecordedRun run = recordRun(project, 3, random);
    QCOMPARE(int(run.boards.size()), 4);
    QVERIFY(!run.settled);
    QCOMPARE(random.drawn, std::size_t{3});
}

void TestRunRecording::stepsAreCapped() {
    FixedRandom random({});
    const RecordedRun run = recordRun(lifeProject(kBlinker), 20'000, random);
    QCOMPARE(int(run.boards.size()), kMostRecordedSteps + 1);
}

void TestRunRecording::wholeLoopSteps_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("period");
    QTest::addColumn<int>("steps");
    QTest::newRow("pure loop: its boards once")
        << int(CycleAnswer::Kind::Repeats) << 0LL << 32LL << 31;
    QTest::newRow("lead and loop") << int(CycleAnswer::Kind::Repeats) << 3LL << 2LL << 4;
    QTest::newRow("still life: the board alone")
        << int(CycleAnswer::Kind::Repeats) << 0LL << 1LL << 0;
    QTest::newRow("longer than an animation")
        << int(CycleAnswer::Kind::Repeats) << 5LL << 100000LL << kMostRecordedSteps;
    QTest::newRow("random") << int(CycleAnswer::Kind::Random) << 0LL << 0LL << -1;
    QTest::newRow("no repeat") << int(CycleAnswer::Kind::NoRepeat) << 0LL << 0LL << -1;
}

void TestRunRecording::wholeLoopSteps() {
    QFETCH(int, kind);
    QFETCH(qint64, start);
    QFETCH(qint64, period);
    QFETCH(int, steps);
    CycleAnswer answer;
    answer.kind = CycleAnswer::Kind(kind);
    answer.start = start;
    answer.period = period;
    QCOMPARE(tavimo::wholeLoopSteps(answer), steps);
}

QTEST_GUILESS_MAIN(TestRunRecording)
#include "tst_run_recording.moc"
