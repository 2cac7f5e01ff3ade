// The continuous run on a document: its steps show as they come and make one undo step, it
// stops when a step would change nothing and when anything else changes the document, and the
// restore point works as after single steps.

#include <QSignalSpy>
#include <QtTest>

#include "model/document.h"
#include "support/board_text.h"
#include "support/fixed_random.h"
#include "trial/continuous_run.h"
#include "trial/step_explanation.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

const QStringList kGlider{".#......", "..#.....", "###....."};

// A document in life mode with board, and a fast run on it.
struct RunRig {
    explicit RunRig(const QStringList &board) {
        Project project;
        project.mode = Mode::Life;
        project.board = boardFrom(board);
        document.startOver(project, QString());
        run.setSpeed(50);
    }
    int steps() const { return document.trialRun().stepCount; }

    Document document;
    FixedRandom random{};
    ContinuousRun run{document, random};
    QSignalSpy running{&run, &ContinuousRun::runningChanged};
    QSignalSpy settled{&run, &ContinuousRun::settled};
};

}  // namespace

class TestContinuousRun : public QObject {
    Q_OBJECT

private slots:
    void runIsOneUndoStepThatRestoreTakesBack();
    void runStopsWhenTheBoardSettles_data();
    void runStopsWhenTheBoardSettles();
    void randomStepThatChangesNothingIsNoSettling();
    void eachStepIsKeptForItsExplanation();
    void otherChangesStopTheRun_data();
    void otherChangesStopTheRun();
};

void TestContinuousRun::runIsOneUndoStepThatRestoreTakesBack() {
    RunRig rig(kGlider);
    rig.run.start();
    QCOMPARE(rig.steps(), 1);  // the first step comes at once
    QVERIFY(rig.document.canUndo());
    QCOMPARE(rig.document.undoName(), QStringLiteral("連続実行"));
    QTRY_VERIFY(rig.steps() >= 5);
    rig.run.stop();
    const int steps = rig.steps();
    QCOMPARE(rig.running.size(), 2);
    QCOMPARE(rig.document.history().count(), 1);
    QCOMPARE(rig.document.undoName(), QStringLiteral("連続実行"));
    QVERIFY(rig.document.trialRun().restorePointHeld);
    QCOMPARE(boardText(rig.document.trialRun().restorePoint), boardText(boardFrom(kGlider)));

    rig.document.undo();  // the whole run at once
    QCOMPARE(boardText(rig.document.project().board), boardText(boardFrom(kGlider)));
    QCOMPARE(rig.steps(), 0);
    rig.document.redo();
    QCOMPARE(rig.steps(), steps);
    QTest::qWait(60);  // a stopped run makes no more steps
    QCOMPARE(rig.steps(), steps);
}

void TestContinuousRun::runStopsWhenTheBoardSettles_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<int>("undoSteps");
    QTest::newRow("a single cell dies, then nothing changes") << QStringList{"", "...#"} << 1 << 1;
    QTest::newRow("a block never changes") << QStringList{"", ".##", ".##"} << 0 << 0;
}

void TestContinuousRun::runStopsWhenTheBoardSettles() {
    QFETCH(QStringList, board);
    QFETCH(int, fromStep);
    QFETCH(int, undoSteps);
    RunRig rig(board);
    rig.run.start();
    QTRY_VERIFY(!rig.run.isRunning());
    QCOMPARE(rig.settled.size(), 1);
    QCOMPARE(rig.settled.first().first().toInt(), fromStep);
    QCOMPARE(rig.steps(), fromStep);
    QCOMPARE(rig.document.history().count(), undoSteps);
    QVERIFY(!rig.document.isLiveEditOpen());
}

// A random page that keeps its one lit cell for two draws has not settled the board: the run
// goes on until the third draw puts the cell out, and stops when the next step draws nothing.
void TestContinuousRun::randomStepThatChangesNothingIsNoSettling() {
    Project project;
    project.board = boardFrom({"", "", "", "...#"});
    project.conditions.patterns[1].fill(kPatternAny);
    project.conditions.patterns[1](1, 1) = kPatternOn;  // every lit cell
    project.conditions.actions[1] = Action::Random;
    Document document;
    document.startOver(project, QString());
    FixedRandom random{0.9, 0.9, 0.1};  // on, on, off
    ContinuousRun run(document, random);
    run.setSpeed(50);
    QSignalSpy settled(&run, &ContinuousRun::settled);
    run.start();
    QTRY_VERIFY(!run.isRunning());
    QCOMPARE(random.drawn, std::size_t(3));
    QCOMPARE(settled.size(), 1);
    QCOMPARE(settled.first().first().toInt(), 3);
    QCOMPARE(boardText(document.project().board), boardText(Board{}));
}

// Whenever the document shows a step of the run, the run holds that step: the board before it and
// the bits it drew, from which the explanation gives the board shown.
void TestContinuousRun::eachStepIsKeptForItsExplanation() {
    Project project;
    project.board = boardFrom({"#.#", ".#", "", "...#"});
    project.conditions.patterns[1].fill(kPatternAny);
    project.conditions.actions[1] = Action::Random;
    project.conditions.patterns[2].fill(kPatternAny);
    project.conditions.patterns[2](1, 1) = kPatternOn;
    project.conditions.actions[2] = Action::Invert;
    Document document;
    document.startOver(project, QString());
    std::vector<double> draws;
    for (int i = 0; i < 3 * kBoardCells; ++i)
        draws.push_back((i * 37 % 100) / 100.0);
    FixedRandom random(draws);
    ContinuousRun run(document, random);
    run.setSpeed(50);
    Board shown = document.project().board;
    int stepsSeen = 0;
    connect(&document, &Document::changed, this, [&] {
        const StepRecord &step = run.lastStep();
        QCOMPARE(boardText(step.before), boardText(shown));
        const StepExplanation explained =
            explainStep(step.before, Mode::Normal, project.conditions, &step.draws);
        Board next;
        for (int n = 0; n < kBoardCells; ++n)
            next.at(n) = explained.cells[n].next.value_or(-1);
        shown = document.project().board;
        QCOMPARE(boardText(next), boardText(shown));
        ++stepsSeen;
    });
    run.start();
    QTRY_VERIFY(stepsSeen >= 3);
    run.stop();
}

// Whatever else changes the document ends the run first: its steps come before the change.
void TestContinuousRun::otherChangesStopTheRun_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("undoSteps");
    QTest::newRow("board edit") << "edit" << 2;
    QTest::newRow("undo") << "undo" << 1;
    QTest::newRow("new project") << "new" << 0;
}

void TestContinuousRun::otherChangesStopTheRun() {
    QFETCH(QString, change);
    QFETCH(int, undoSteps);
    RunRig rig(kGlider);
    rig.run.start();
    QTRY_VERIFY(rig.steps() >= 3);
    if (change == "edit")
        rig.document.editBoard("cell", [](Board &board) { board(7, 7) = 1; });
    else if (change == "undo")
        rig.document.undo();
    else
        rig.document.startOver(Project{}, QString());
    QVERIFY(!rig.run.isRunning());
    QCOMPARE(rig.running.last().first().toBool(), false);
    QCOMPARE(rig.document.history().count(), undoSteps);
    if (change == "undo")  // the undo took back the whole run
        QCOMPARE(boardText(rig.document.project().board), boardText(boardFrom(kGlider)));
    const EditableState after = rig.document.editableState();
    QTest::qWait(60);
    QCOMPARE(rig.document.editableState(), after);
}

QTEST_GUILESS_MAIN(TestContinuousRun)
#include "tst_continuous_run.moc"
