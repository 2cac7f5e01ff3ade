// 表示 › 変化を表示 in the real window: after a trial step, and at every step of a continuous
// run, the lamps that turned on and off carry their marks and the status bar counts them
// ("点灯 +a / 消灯 -b"); the next edit takes them away, moving between pages does not; the
// choice is remembered.

#include <QAction>
#include <QLabel>
#include <QtTest>
#include <functional>

#include "explain_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// A lit lamp goes off (page 1) and a lamp under a lit lamp comes on (page 2): a step moves the
// glider down a row.
Project fallingGlider() {
    Project project =
        normalProject({{1, kCentreOn, Action::Off}, {2, "*#*******", Action::On}}, kGlider);
    project.pageCount = 2;
    return project;
}

const QStringList kGliderMarks{".-......", ".+-.....", "--......", "+++.....",
                               "........", "........", "........", "........"};
const QStringList kNoMarks{"........", "........", "........", "........",
                           "........", "........", "........", "........"};

}  // namespace

class TestChangeMarks : public QObject {
    Q_OBJECT

private slots:
    void stepMarksItsChanges();
    void nextEditTakesThemAway_data();
    void nextEditTakesThemAway();
    void movingBetweenPagesKeepsThem();
    void noMarksWhenNotAskedFor();
    void choiceIsRemembered();
    void runMarksEachStep();
};

void TestChangeMarks::stepMarksItsChanges() {
    ExplainWindow w;
    w.load(fallingGlider());
    w.f.trigger("showChanges");
    QVERIFY(w.f.control<QAction>("showChanges")->isChecked());
    QCOMPARE(w.marks(), kNoMarks);
    QVERIFY(!w.f.control<QLabel>("lampChanges")->isVisible());
    w.f.click("Command13");
    QCOMPARE(w.marks(), kGliderMarks);
    QVERIFY(w.f.control<QLabel>("lampChanges")->isVisible());
    QCOMPARE(w.text("lampChanges"), QStringLiteral("点灯 +4 / 消灯 -4"));
    w.f.click("Command13");  // the next step marks its own changes
    QCOMPARE(w.marks(), QStringList({"........", ".-......", ".+-.....", "--......", "+++.....",
                                     "........", "........", "........"}));
}

void TestChangeMarks::nextEditTakesThemAway_data() {
    QTest::addColumn<std::function<void(ExplainWindow &)>>("edit");
    using Edit = std::function<void(ExplainWindow &)>;
    QTest::newRow("a lamp") << Edit([](ExplainWindow &w) { w.f.click("Command1(63)"); });
    QTest::newRow("a whole-board button") << Edit([](ExplainWindow &w) { w.f.click("Command4"); });
    QTest::newRow("a pattern cell") << Edit([](ExplainWindow &w) { w.f.click("Command6(0)"); });
    QTest::newRow("the mode") << Edit([](ExplainWindow &w) { w.f.click("Option1(1)"); });
    QTest::newRow("undo") << Edit([](ExplainWindow &w) { w.f.trigger("undo"); });
    QTest::newRow("restore") << Edit([](ExplainWindow &w) { w.f.click("Command14"); });
    QTest::newRow("New") << Edit([](ExplainWindow &w) {
        w.f.prompt->answers = {SaveAnswer::Discard};
        w.f.trigger("newfile");
    });
}

void TestChangeMarks::nextEditTakesThemAway() {
    QFETCH(std::function<void(ExplainWindow &)>, edit);
    ExplainWindow w;
    w.load(fallingGlider());
    w.f.trigger("showChanges");
    w.f.click("Command13");
    QCOMPARE(w.marks(), kGliderMarks);
    edit(w);
    QCOMPARE(w.marks(), kNoMarks);
    QVERIFY(!w.f.control<QLabel>("lampChanges")->isVisible());
}

void TestChangeMarks::movingBetweenPagesKeepsThem() {
    ExplainWindow w;
    w.load(fallingGlider());
    w.f.trigger("showChanges");
    w.f.click("Command13");
    w.f.click("Command11");
    QCOMPARE(w.f.document().session().pageShown, Value{2});
    QCOMPARE(w.marks(), kGliderMarks);
    QCOMPARE(w.text("lampChanges"), QStringLiteral("点灯 +4 / 消灯 -4"));
    w.f.trigger("showChanges");  // off again: the marks go, and come back when asked for
    QCOMPARE(w.marks(), kNoMarks);
    QVERIFY(!w.f.control<QLabel>("lampChanges")->isVisible());
    w.f.trigger("showChanges");
    QCOMPARE(w.marks(), kGliderMarks);
}

void TestChangeMarks::noMarksWhenNotAskedFor() {
    ExplainWindow w;
    w.load(fallingGlider());
    QVERIFY(!w.f.control<QAction>("showChanges")->isChecked());
    w.f.click("Command13");
    QCOMPARE(w.marks(), kNoMarks);
    QVERIFY(!w.f.control<QLabel>("lampChanges")->isVisible());
}

void TestChangeMarks::choiceIsRemembered() {
    auto settings = std::make_shared<QTemporaryDir>();
    {
        WindowFixture f({}, nullptr, settings);
        f.trigger("showChanges");
    }
    WindowFixture again({}, nullptr, settings);
    QVERIFY(again.control<QAction>("showChanges")->isChecked());
    again.trigger("showChanges");
    WindowFixture third({}, nullptr, settings);
    QVERIFY(!third.control<QAction>("showChanges")->isChecked());
}

// At each step of a run the marks are those of that step, shown with its board.
void TestChangeMarks::runMarksEachStep() {
    ExplainWindow w;
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom(kGlider);
    w.load(project);
    w.f.trigger("showChanges");
    w.f.trigger("speed(50)");
    Board before = project.board;
    int steps = 0;
    connect(&w.f.document(), &Document::changed, this, [&] {
        const Board after = w.f.project().board;
        QStringList expected;
        for (int y = 0; y < kBoardSide; ++y) {
            QString row;
            for (int x = 0; x < kBoardSide; ++x)
                row += before(x, y) == after(x, y) ? '.' : after(x, y) != 0 ? '+' : '-';
            expected << row;
        }
        QCOMPARE(w.marks(), expected);
        const int on = static_cast<int>(expected.join(QString()).count('+'));
        const int off = static_cast<int>(expected.join(QString()).count('-'));
        QCOMPARE(w.text("lampChanges"), QStringLiteral("点灯 +%1 / 消灯 -%2").arg(on).arg(off));
        before = after;
        ++steps;
    });
    w.f.trigger("runContinuously");
    QTRY_VERIFY(steps >= 5);
    w.f.trigger("runContinuously");
    QVERIFY(w.marks() != kNoMarks);  // the run's end is no edit
}

QTEST_MAIN(TestChangeMarks)
#include "tst_change_marks.moc"
