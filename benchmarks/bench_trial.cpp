// How long one trial step takes: the rules alone, and the button with its 64 redraws.
// Run by hand: build/bin/bench_trial (not part of the test run).

#include <QAbstractButton>
#include <QtTest>

#include "app/cell_pictures.h"
#include "app/main_window.h"
#include "conditions/condition_edit.h"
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
    EditorState state;
    for (int n = 0; n < kBoardCells; n += 2)
        state.board.at(n) = 1;
    for (int page = 1; page <= kEditorPages; ++page) {
        state.currentPage = static_cast<Value>(page);
        fillPattern(state, kPatternAny);
        state.currentPattern().at(page - 1) = kPatternOn;
        setAction(state, page % 3);  // ON, OFF, invert
    }
    ClockRandomSource random;
    QBENCHMARK {
        trialStep(state, random);
    }
}

// The button as a user presses it: the step, then every cell redrawn from memory.
void BenchTrial::stepButtonWithRedraws() {
    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    QVERIFY2(pictures, qPrintable(error));
    MainWindow window(*pictures);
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
