// The last trial step, kept while the project is what it made: a step of "ためしに動かす" with
// what it drew, each step of a continuous run, and let go at the first other change of the
// project. Its explanation always gives the board the step made, and its lamp changes the lamps
// that step switched.

#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "trial/last_step.h"
#include "trial_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// A random page over a lit corner and an invert of lit cells.
Project randomProject() {
    return normalProject({{1, "****#****", Action::Random}, {2, "****#****", Action::Invert}},
                         {"##......", "#.......", "", "", "", "", "", ".......#"});
}

// The board that the explanation of a step says it makes.
Board explainedBoard(const StepExplanation &explanation) {
    Board board;
    for (int n = 0; n < kBoardCells; ++n)
        board.at(n) = explanation.cells[n].next.value_or(-1);
    return board;
}

struct StepRig {
    explicit StepRig(const Project &project, std::vector<double> draws = {})
        : random(std::move(draws)) {
        document.startOver(project, QString());
    }

    Document document;
    FixedRandom random;
    ContinuousRun run{document, random};
    LastStep lastStep{document, run};
    QSignalSpy changes{&lastStep, &LastStep::changed};
};

}  // namespace

class TestLastStep : public QObject {
    Q_OBJECT

private slots:
    void trialStepIsKeptWithItsDraws();
    void eachStepOfARunIsKept();
    void otherChangesLetItGo_data();
    void otherChangesLetItGo();
    void movingBetweenPagesKeepsIt();
};

void TestLastStep::trialStepIsKeptWithItsDraws() {
    StepRig rig(randomProject(), {0.9, 0.1, 0.7, 0.2});
    const Project before = rig.document.project();
    rig.lastStep.makeStep(QStringLiteral("ためしに動かす"), rig.random);

    QCOMPARE(rig.document.undoName(), QStringLiteral("ためしに動かす"));
    QCOMPARE(rig.changes.count(), 1);
    QVERIFY(rig.lastStep.step());
    QCOMPARE(rig.lastStep.step()->before, before);
    QCOMPARE(rig.lastStep.step()->after, rig.document.project());
    QCOMPARE(rig.random.drawn, 4u);  // one draw for each of the four lit cells
    const std::optional<StepExplanation> explained = rig.lastStep.explanation();
    QVERIFY(explained);
    QCOMPARE(boardText(explainedBoard(*explained)), boardText(rig.document.project().board));
    // Drawn 1, 0, 1, 0 and then inverted: cells 0 and 8 off, 1 and 63 on.
    QCOMPARE(boardText(rig.document.project().board),
             boardText(boardFrom({".#......", "", "", "", "", "", "", ".......#"})));
    const LampChanges changes = rig.lastStep.lampChanges();
    QCOMPARE(changes.turnedOnCount(), 0);
    QCOMPARE(changes.turnedOff, (BitBoard{1} << 0) | (BitBoard{1} << 8));
}

void TestLastStep::eachStepOfARunIsKept() {
    std::vector<double> draws;
    for (int i = 0; i < 4 * kBoardCells; ++i)
        draws.push_back((i * 37 % 100) / 100.0);
    StepRig rig(randomProject(), draws);
    rig.run.setSpeed(50);
    Board shown = rig.document.project().board;
    int checked = 0;
    connect(&rig.lastStep, &LastStep::changed, this, [&] {
        QVERIFY(rig.lastStep.step());
        QCOMPARE(boardText(rig.lastStep.step()->before.board), boardText(shown));
        shown = rig.document.project().board;
        QCOMPARE(boardText(explainedBoard(*rig.lastStep.explanation())), boardText(shown));
        ++checked;
    });
    rig.run.start();
    QTRY_VERIFY(checked >= 3);
    rig.run.stop();
    QVERIFY(rig.lastStep.step());  // the run's end is no change of the project
}

void TestLastStep::otherChangesLetItGo_data() {
    QTest::addColumn<std::function<void(Document &)>>("change");
    QTest::newRow("a board edit") << std::function<void(Document &)>([](Document &d) {
        d.editBoard(QStringLiteral("マスの切り替え"), [](Board &b) { b(3, 3) = 0; });
    });
    QTest::newRow("a page edit") << std::function<void(Document &)>([](Document &d) {
        d.editShownPage(QStringLiteral("動作の選択"),
                        [](Pattern &, Action &a) { a = Action::Off; });
    });
    QTest::newRow("the mode") << std::function<void(Document &)>([](Document &d) {
        d.edit(QStringLiteral("モード"), [](EditableState &s) { s.project.mode = Mode::Life; });
    });
    QTest::newRow("undo") << std::function<void(Document &)>([](Document &d) { d.undo(); });
    QTest::newRow("New") << std::function<void(Document &)>(
        [](Document &d) { d.startOver(Project{}, QString()); });
}

void TestLastStep::otherChangesLetItGo() {
    QFETCH(std::function<void(Document &)>, change);
    StepRig rig(normalProject({{1, "****.****", Action::On}}, {"#"}));
    rig.lastStep.makeStep(QStringLiteral("ためしに動かす"), rig.random);
    QVERIFY(rig.lastStep.step());
    change(rig.document);
    QVERIFY(!rig.lastStep.step());
    QVERIFY(!rig.lastStep.explanation());
    QCOMPARE(rig.lastStep.lampChanges(), LampChanges{});
    QCOMPARE(rig.changes.count(), 2);
    rig.document.redo();  // a step taken back and done again is no step made
    QVERIFY(!rig.lastStep.step());
}

void TestLastStep::movingBetweenPagesKeepsIt() {
    StepRig rig(normalProject({{1, "****.****", Action::On}}, {"#"}));
    rig.document.edit(QStringLiteral("ページの追加"),
                      [](EditableState &s) { s.project.pageCount = 2; });
    rig.lastStep.makeStep(QStringLiteral("ためしに動かす"), rig.random);
    rig.document.showPage(2);
    QVERIFY(rig.lastStep.step());
    QCOMPARE(rig.changes.count(), 1);
}

QTEST_GUILESS_MAIN(TestLastStep)
#include "tst_last_step.moc"
