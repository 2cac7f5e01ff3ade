// The search for the loop of the boards: the answers for known patterns and rules, the limit
// of the search to the step, the algorithm on every lead and loop length of a small table, and
// the search in slices, which can be cancelled.

#include <QSignalSpy>
#include <QtTest>

#include "trial/cycle_finder.h"
#include "trial/cycle_search.h"
#include "trial_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::CycleAnswer::Kind)

namespace {

Project lifeProject(const QStringList &board) {
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom(board);
    return project;
}

const QStringList kBlinker{"........", "........", "..###...", "........"};

}  // namespace

class TestCycleSearch : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void limitIsExact_data();
    void limitIsExact();
    void finderMeetsEveryLeadAndLoop();
    void finderMeetsLeadsAndLoopsAroundItsCheckpoints_data();
    void finderMeetsLeadsAndLoopsAroundItsCheckpoints();
    void searchRunsInSlicesAndCanBeCancelled();
};

void TestCycleSearch::answers_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<CycleAnswer::Kind>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("period");
    using K = CycleAnswer::Kind;

    QTest::newRow("life blinker") << lifeProject(kBlinker) << K::Repeats << 0 << 2;
    QTest::newRow("life glider on the torus") << lifeProject(kGlider) << K::Repeats << 0 << 32;
    QTest::newRow("life block") << lifeProject({"", "..##", "..##"}) << K::Repeats << 0 << 1;
    QTest::newRow("life single cell dies after one step")
        << lifeProject({"", "", "...#"}) << K::Repeats << 1 << 1;
    QTest::newRow("empty board, rules that cannot switch a lamp on")
        << normalProject({{1, kAny, Action::Off}, {2, kCentreOn, Action::On}}, kAllOff)
        << K::Repeats << 0 << 1;
    QTest::newRow("normal mode, invert of every cell")
        << normalProject({{1, kAny, Action::Invert}}, kMixed) << K::Repeats << 0 << 2;
    QTest::newRow("random action in use")
        << normalProject({{1, kCentreOn, Action::Off}, {3, kCentreOn, Action::Random}}, kAllOff)
        << K::Random << 0 << 0;
    Project lifeWithRandomPages = lifeProject(kBlinker);
    lifeWithRandomPages.conditions.actions[1] = Action::Random;
    QTest::newRow("life mode ignores a random page") << lifeWithRandomPages << K::Repeats << 0 << 2;
    // A cell of 5 matches no ON or OFF pattern cell: it stays while the 1 goes off.
    Project otherValues = normalProject({{1, kCentreOn, Action::Off}}, {"#"});
    otherValues.board(4, 4) = 5;
    QTest::newRow("board with a value other than 0 and 1") << otherValues << K::Repeats << 1 << 1;
}

void TestCycleSearch::answers() {
    QFETCH(Project, project);
    QFETCH(CycleAnswer::Kind, kind);
    QFETCH(int, start);
    QFETCH(int, period);
    const CycleAnswer answer = CycleSearch::searchAtOnce(project, kCycleSearchLimit);
    QCOMPARE(answer.kind, kind);
    QCOMPARE(answer.start, start);
    QCOMPARE(answer.period, period);
}

// A repeat counts when the repeated board, step S + P, lies within the limit.
void TestCycleSearch::limitIsExact_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("found");
    QTest::newRow("glider, 31 steps") << lifeProject(kGlider) << 31 << false;
    QTest::newRow("glider, 32 steps") << lifeProject(kGlider) << 32 << true;
    QTest::newRow("dying cell, 1 step") << lifeProject({"", "", "...#"}) << 1 << false;
    QTest::newRow("dying cell, 2 steps") << lifeProject({"", "", "...#"}) << 2 << true;
}

void TestCycleSearch::limitIsExact() {
    QFETCH(Project, project);
    QFETCH(int, limit);
    QFETCH(bool, found);
    const CycleAnswer answer = CycleSearch::searchAtOnce(project, limit);
    QCOMPARE(answer.kind, found ? CycleAnswer::Kind::Repeats : CycleAnswer::Kind::NoRepeat);
}

// States 0, 1, .., S + P - 1, then back to S: the finder names S and P exactly, within a limit
// of S + P and not within S + P - 1, for every lead S and loop P of the table.
void TestCycleSearch::finderMeetsEveryLeadAndLoop() {
    for (int lead = 0; lead <= 40; ++lead) {
        for (int loop = 1; loop <= 40; ++loop) {
            const int end = lead + loop;
            const auto step = [lead, end](int state) { return state + 1 < end ? state + 1 : lead; };
            CycleFinder<int, decltype(step)> finder(0, step, end);
            QVERIFY(finder.advance(1'000'000));
            QVERIFY2(finder.found() && finder.start() == lead && finder.period() == loop,
                     qPrintable(QStringLiteral("lead %1 loop %2: found %3 start %4 period %5")
                                    .arg(lead)
                                    .arg(loop)
                                    .arg(finder.found())
                                    .arg(finder.start())
                                    .arg(finder.period())));
            QVERIFY(finder.steps() <= 5 * end + 5);
            CycleFinder<int, decltype(step)> tooShort(0, step, end - 1);
            QVERIFY(tooShort.advance(1'000'000));
            QVERIFY(!tooShort.found());
        }
    }
}

// With a limit of 10^6 the finder keeps every 256th state: leads and loops just below, at and
// above multiples of that spacing, and at the limit, are named exactly, within the limit only,
// and at about S + P steps.
void TestCycleSearch::finderMeetsLeadsAndLoopsAroundItsCheckpoints_data() {
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("loop");
    constexpr int kLimit = 1'000'000;
    const QList<int> leads{0, 1, 255, 256, 257, 511, 512, 513, 70'000, 999'744, 999'999};
    const QList<int> loops{1, 2, 255, 256, 257, 300, 4096, 70'001, 999'999, 1'000'000};
    for (const int lead : leads)
        for (const int loop : loops)
            if (lead + loop <= kLimit)
                QTest::addRow("lead %d loop %d", lead, loop) << lead << loop;
}

void TestCycleSearch::finderMeetsLeadsAndLoopsAroundItsCheckpoints() {
    QFETCH(int, lead);
    QFETCH(int, loop);
    constexpr int kLimit = 1'000'000;
    constexpr int kSpacing = 256;
    const int end = lead + loop;
    const auto step = [lead, end](int state) { return state + 1 < end ? state + 1 : lead; };
    CycleFinder<int, decltype(step)> finder(0, step, kLimit);
    QVERIFY(finder.advance(10'000'000));
    QVERIFY(finder.found());
    QCOMPARE(finder.start(), lead);
    QCOMPARE(finder.period(), loop);
    QVERIFY2(finder.steps() <= end + 16 * kSpacing, qPrintable(QString::number(finder.steps())));
    CycleFinder<int, decltype(step)> tooShort(0, step, end - 1);
    QVERIFY(tooShort.advance(10'000'000));
    QVERIFY(!tooShort.found());
    // No repeat at all: the finder gives up soon after the limit.
    const auto onwards = [](int state) { return state + 1; };
    CycleFinder<int, decltype(onwards)> never(lead, onwards, kLimit);
    QVERIFY(never.advance(10'000'000));
    QVERIFY(!never.found());
    QVERIFY(never.steps() < kLimit + kSpacing);
}

void TestCycleSearch::searchRunsInSlicesAndCanBeCancelled() {
    // One step a slice: the search runs over many events.
    CycleSearch search(kCycleSearchLimit, std::chrono::milliseconds(0), 1);
    QSignalSpy finished(&search, &CycleSearch::finished);
    search.start(lifeProject(kGlider));
    QVERIFY(search.isRunning());
    QCOMPARE(finished.size(), 0);
    QTRY_COMPARE(finished.size(), 1);
    auto answer = finished.first().first().value<CycleAnswer>();
    QCOMPARE(answer.kind, CycleAnswer::Kind::Repeats);
    QCOMPARE(answer.period, 32);
    QVERIFY(!search.isRunning());

    search.start(lifeProject(kGlider));
    QCoreApplication::processEvents();  // a slice or so, far from the end
    QVERIFY(search.isRunning());
    search.cancel();
    QVERIFY(!search.isRunning());
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.last().first().value<CycleAnswer>().kind, CycleAnswer::Kind::Cancelled);
    QTest::qWait(20);  // and nothing comes after the cancel
    QCOMPARE(finished.size(), 2);
}

QTEST_GUILESS_MAIN(TestCycleSearch)
#include "tst_cycle_search.moc"
