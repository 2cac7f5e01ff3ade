// How long one trial step takes: the rules alone, and the button with its redraws.
// Run by hand: build/bin/bench_trial (not part of the test run).

#include <QAbstractButton>
#include <QtTest>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "trial/trial_step.h"

using namespace tavimo;

class BenchTrial : public QObject {
    Q_OBJECT

private slots:
    void rulesWithNinePages();
    void stepButtonWithRedraws();
};

// Nine pages that all take part, on a half-filled board.
void BenchTrial::rulesWithNinePages() {
    Project project;
    for (int n = 0; n < kBoardCells; n += 2)
        project.board.at(n) = 1;
    for (int page = 1; page <= kEditorPages; ++page) {
        project.conditions.patterns[page].fill(kPatternAny);
        project.conditions.patterns[page].at(page - 1) = kPatternOn;
        project.conditions.actions[page] = static_cast<Action>(page % 3);  // ON, OFF, invert
    }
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

QTEST_MAIN(BenchTrial)
#include "bench_trial.moc"
