#include "app/run_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>
#include <iterator>

#include "app/button_items.h"
#include "app/elided_label.h"
#include "app/steady_label.h"
#include "controls/controls.h"
#include "trial/cycle_answer_text.h"

namespace tavimo {

RunControls::RunControls(Document &document, RandomSource &random, QMainWindow &window,
                         QAbstractButton &stepButton, QAbstractButton &restoreButton)
    : QObject(&window), document_(document), run_(document, random), search_() {
    menu_ = window.menuBar()->addMenu(QString());
    QMenu *menu = menu_;
    menu->setObjectName(QStringLiteral("run"));

    stepItem_ = makeButtonItem(stepButton, QString(), QStringLiteral("trialStep"),
                               QKeySequence(Qt::Key_F8), menu);
    menu->addAction(stepItem_);
    restoreItem_ = makeButtonItem(restoreButton, QString(), QStringLiteral("restoreBoard"),
                                  QKeySequence(Qt::SHIFT | Qt::Key_F8), menu);
    menu->addAction(restoreItem_);
    menu->addSeparator();

    runAction_ = menu->addAction(QString());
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

    buildSpeedMenu(*menu);

    findAction_ = menu->addAction(QString());
    findAction_->setObjectName(QStringLiteral("findCycle"));
    findAction_->setShortcut(QKeySequence(Qt::Key_F6));
    connect(findAction_, &QAction::triggered, this, &RunControls::findCycle);

    // Escape answers only while something runs, so that it keeps its meaning elsewhere.
    stopAction_ = new QAction(&window);
    stopAction_->setObjectName(QStringLiteral("stopRunning"));
    stopAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    stopAction_->setEnabled(false);
    window.addAction(stopAction_);
    connect(stopAction_, &QAction::triggered, this, &RunControls::stopAll);

    QStatusBar *bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    message_ = new ElidedLabel(Qt::ElideRight, bar);
    message_->setObjectName(QStringLiteral("runMessage"));
    bar->addWidget(message_, 1);
    lampChanges_ = new SteadyLabel(bar);
    lampChanges_->setObjectName(QStringLiteral("lampChanges"));
    bar->addPermanentWidget(lampChanges_);
    lampChanges_->hide();
    stepCount_ = new SteadyLabel(bar);
    stepCount_->setObjectName(QStringLiteral("stepCount"));
    bar->addPermanentWidget(stepCount_);

    connect(&run_, &ContinuousRun::runningChanged, this, &RunControls::showRunning);
    connect(&run_, &ContinuousRun::settled, this, &RunControls::showSettled);
    connect(&search_, &CycleSearch::runningChanged, this, &RunControls::showBusy);
    connect(&search_, &CycleSearch::finished, this, &RunControls::showAnswer);
    connect(&document_, &Document::trialRunChanged, this, &RunControls::showStepCount);
    connect(&document_, &Document::changed, this, &RunControls::onDocumentChanged);
    retranslate();
}

void RunControls::retranslate() {
    menu_->setTitle(RunControls::tr("実行(&R)"));
    stepItem_->setText(RunControls::tr("ためしに動かす(&T)"));
    restoreItem_->setText(RunControls::tr("元にもどす(&O)"));
    runAction_->setText(RunControls::tr("連続実行(&R)"));
    speedMenu_->setTitle(RunControls::tr("速度(&S)"));
    for (std::size_t i = 0; i < speedItems_.size(); ++i)
        speedItems_[i]->setText(RunControls::tr("%1 手/秒").arg(kRunSpeeds[i]));
    fasterAction_->setText(RunControls::tr("速くする(&F)"));
    slowerAction_->setText(RunControls::tr("遅くする(&S)"));
    findAction_->setText(RunControls::tr("周期を調べる(&F)"));
    stopAction_->setText(RunControls::tr("中止"));
    showStepCount();
}

// The speeds, one checked, then a step faster or slower through them; a step past either end
// of the list rests.
void RunControls::buildSpeedMenu(QMenu &menu) {
    QMenu *speeds = menu.addMenu(QString());
    speedMenu_ = speeds;
    speeds->setObjectName(QStringLiteral("speed"));
    auto *speedGroup = new QActionGroup(speeds);
    for (const int speed : kRunSpeeds) {
        QAction *item = speeds->addAction(QString());
        item->setObjectName(memberName("speed", speed));
        item->setCheckable(true);
        item->setChecked(speed == run_.speed());
        speedGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, speed] {
            run_.setSpeed(speed);
            showSpeed();
        });
        speedItems_.push_back(item);
    }
    speeds->addSeparator();
    fasterAction_ = speeds->addAction(QString());
    fasterAction_->setObjectName(QStringLiteral("faster"));
    fasterAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
    connect(fasterAction_, &QAction::triggered, this, [this] { changeSpeed(+1); });
    slowerAction_ = speeds->addAction(QString());
    slowerAction_->setObjectName(QStringLiteral("slower"));
    slowerAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft));
    connect(slowerAction_, &QAction::triggered, this, [this] { changeSpeed(-1); });
    showSpeed();
}

// Chooses the speed `by` places along the list from the current one, as its item does.
void RunControls::changeSpeed(int by) {
    const auto current = std::find(std::begin(kRunSpeeds), std::end(kRunSpeeds), run_.speed());
    const auto place = std::distance(std::begin(kRunSpeeds), current) + by;
    if (place >= 0 && place < std::ssize(speedItems_))
        speedItems_[static_cast<std::size_t>(place)]->trigger();
}

void RunControls::showSpeed() {
    fasterAction_->setEnabled(run_.speed() < kRunSpeeds[std::size(kRunSpeeds) - 1]);
    slowerAction_->setEnabled(run_.speed() > kRunSpeeds[0]);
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
    // Cleared only when it says something: clearing a label lays the whole status bar out
    // again, at every step of a run.
    if (!message_->text().isEmpty())
        message_->clear();
    search_.cancel();
}

void RunControls::showLampChanges(const QString &text) {
    lampChanges_->setSteadyText(text);
    lampChanges_->setVisible(!text.isEmpty());
}

void RunControls::showStepCount() {
    stepCount_->setSteadyText(RunControls::tr("%1 手目").arg(document_.trialRun().stepCount));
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
    const bool busy = run_.isRunning() || search_.isRunning();
    stopAction_->setEnabled(busy && !escapeTaken_);
    emit busyChanged(busy);
}

}  // namespace tavimo
