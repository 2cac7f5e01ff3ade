// How long one trial step takes: the rules alone, and the button with its redraws; and how long
// its explanation of all 64 cells (goal: under 20 µs) and the check of nine pages over the 512
// neighbourhoods (goal: under 1 ms) take.
// Run by hand: build/bin/bench_trial (not part of the test run).

#include <QAbstractButton>
#include <QtTest>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "trial/condition_check.h"
#include "trial/step_explanation.h"
#include "trial/trial_step.h"

using namespace tavimo;

class BenchTrial : public QObject {
    Q_OBJECT

private slots:
    void rulesWithNinePages();
    void stepButtonWithRedraws();
    void explainAllCells();
    void checkNinePages();
};

namespace {

// Nine pages that all take part, on a half-filled board.
Project ninePages() {
    Project project;
    for (int n = 0; n < kBoardCells; n += 2)
        project.board.at(n) = 1;
    for (int page = 1; page <= kEditorPages; ++page) {
        project.conditions.patterns[page].fill(kPatternAny);
        project.conditions.patterns[page].at(page - 1) = kPatternOn;
        project.conditions.actions[page] = static_cast<Action>(page % 3);  // ON, OFF, invert
    }
    return project;
}

}  // namespace

void BenchTrial::rulesWithNinePages() {
    Project project = ninePages();
    TrialRun run;
    ClockRandomSource random;
    QBENCHMARK {
        runTrialStep(project, run, random);
    }
}

// The button as a user presses it: the step as an undo step, then the changed cells redrawn.
void BenchTrial::stepButtonWithRedraws() {
    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    QVERIFY2(pictures, qPrintable(error));
    MainWindow window(*pictures, systemServices());
    window.findChild<QAbstractButton *>("Option1(1)")->click();
    for (int n : {10, 19, 25, 26, 27})
        window.findChild<QAbstractButton *>(QStringLiteral("Command1(%1)").arg(n))->click();
    QAbstractButton *step = window.findChild<QAbstractButton *>("Command13");
    QBENCHMARK {
        step->click();
    }
}

// The explanation of a step of nine pages, one of them random, with the bits that step drew.
void BenchTrial::explainAllCells() {
    Project project = ninePages();
    project.conditions.actions[kEditorPages] = Action::Random;
    ClockRandomSource random;
    StepDraws draws;
    stepBoard(project.board, project.mode, project.conditions, random, &draws);
    QBENCHMARK {
        const StepExplanation explained =
            explainStep(project.board, project.mode, project.conditions, &draws);
        QVERIFY(explained.cells[0].next.has_value());
    }
}

// The check of nine pages, two of them the same and two inverts of the same pattern.
void BenchTrial::checkNinePages() {
    ConditionSet conditions = ninePages().conditions;
    conditions.patterns[6] = conditions.patterns[3];
    conditions.actions[6] = conditions.actions[3];
    conditions.patterns[8] = conditions.patterns[5];
    conditions.actions[5] = conditions.actions[8] = Action::Invert;
    QBENCHMARK {
        const ConditionCheck check = checkConditions(conditions);
        QVERIFY(!check.findings.empty());
    }
}

QTEST_MAIN(BenchTrial)
#include "bench_trial.moc"
