#include "app/run_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "controls/controls.h"
#include "trial/cycle_answer_text.h"

namespace tavimo {

RunControls::RunControls(Document &document, RandomSource &random, QMainWindow &window)
    : QObject(&window), document_(document), run_(document, random), search_() {
    QMenu *menu = window.menuBar()->addMenu(RunControls::tr("実行"));
    menu->setObjectName(QStringLiteral("run"));

    runAction_ = menu->addAction(RunControls::tr("連続実行"));
    runAction_->setObjectName(QStringLiteral("runContinuously"));
    runAction_->setCheckable(true);
    runAction_->setShortcut(QKeySequence(Qt::Key_F5));
    connect(runAction_, &QAction::triggered, this, [this](bool checked) {
        if (!checked) {
            run_.stop();
            return;
        }
        search_.cancel();
        run_.start();
    });

    QMenu *speeds = menu->addMenu(RunControls::tr("速度"));
    speeds->setObjectName(QStringLiteral("speed"));
    auto *speedGroup = new QActionGroup(speeds);
    for (const int speed : kRunSpeeds) {
        QAction *item = speeds->addAction(RunControls::tr("%1 手/秒").arg(speed));
        item->setObjectName(memberName("speed", speed));
        item->setCheckable(true);
        item->setChecked(speed == run_.speed());
        speedGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, speed] { run_.setSpeed(speed); });
    }

    QAction *find = menu->addAction(RunControls::tr("周期を調べる"));
    find->setObjectName(QStringLiteral("findCycle"));
    find->setShortcut(QKeySequence(Qt::Key_F6));
    connect(find, &QAction::triggered, this, &RunControls::findCycle);

    // Escape answers only while something runs, so that it keeps its meaning elsewhere.
    stopAction_ = new QAction(RunControls::tr("中止"), &window);
    stopAction_->setObjectName(QStringLiteral("stopRunning"));
    stopAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    stopAction_->setEnabled(false);
    window.addAction(stopAction_);
    connect(stopAction_, &QAction::triggered, this, &RunControls::stopAll);

    QStatusBar *bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    message_ = new QLabel(bar);
    message_->setObjectName(QStringLiteral("runMessage"));
    bar->addWidget(message_, 1);
    stepCount_ = new QLabel(bar);
    stepCount_->setObjectName(QStringLiteral("stepCount"));
    bar->addPermanentWidget(stepCount_);

    connect(&run_, &ContinuousRun::runningChanged, this, &RunControls::showRunning);
    connect(&run_, &ContinuousRun::settled, this, &RunControls::showSettled);
    connect(&search_, &CycleSearch::runningChanged, this, &RunControls::showBusy);
    connect(&search_, &CycleSearch::finished, this, &RunControls::showAnswer);
    connect(&document_, &Document::trialRunChanged, this, &RunControls::showStepCount);
    connect(&document_, &Document::changed, this, &RunControls::onDocumentChanged);
    showStepCount();
}

void RunControls::stopAll() {
    run_.stop();
    search_.cancel();
}

void RunControls::leaveEscapeToLink(bool linkBusy) {
    escapeTaken_ = linkBusy;
    showBusy();
}

// The search starts from the board shown, which is step stepCount of the trial run: its answer
// counts the steps as the status bar does.
void RunControls::findCycle() {
    stopAll();  // first, so that a search cancelled here does not overwrite the message below
    searchFromStep_ = document_.trialRun().stepCount;
    message_->setText(RunControls::tr("周期を調べています…"));
    search_.start(document_.project());
}

// What was found no longer holds once the board or the rules change; a search under way is
// for a board that is gone.
void RunControls::onDocumentChanged() {
    message_->clear();
    search_.cancel();
}

void RunControls::showStepCount() {
    stepCount_->setText(RunControls::tr("%1 手目").arg(document_.trialRun().stepCount));
}

void RunControls::showRunning(bool running) {
    runAction_->setChecked(running);
    showBusy();
}

void RunControls::showSettled(int fromStep) {
    message_->setText(settledText(fromStep));
}

void RunControls::showAnswer(CycleAnswer answer) {
    answer.start += searchFromStep_;
    message_->setText(cycleAnswerText(answer));
}

void RunControls::showBusy() {
    // Two actions on one key would both go quiet; only one holds Escape at a time.
    stopAction_->setEnabled((run_.isRunning() || search_.isRunning()) && !escapeTaken_);
}

}  // namespace tavimo
