#pragma once
// The window's part of the trial run: the menu "実行" (ためしに動かす F8 and 元にもどす Shift+F8,
// which stand for the buttons; 連続実行 F5; 速度, with faster Ctrl+] and slower Ctrl+[;
// 周期を調べる F6), the status bar under the designed area (the step count, what a run or a
// search found, and the lamps the last step switched when they are asked for), and Escape,
// which stops a run or a search under way.

#include <QObject>
#include <vector>

#include "model/document.h"
#include "model/random_source.h"
#include "trial/continuous_run.h"
#include "trial/cycle_search.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace tavimo {

class ElidedLabel;
class SteadyLabel;

class RunControls final : public QObject {
    Q_OBJECT

public:
    // Adds the menu after the window's menus so far, with items for the trial buttons
    // stepButton and restoreButton, and the status bar.
    RunControls(Document &document, RandomSource &random, QMainWindow &window,
                QAbstractButton &stepButton, QAbstractButton &restoreButton);

    // Stops a run and a search under way, as a file command or a link operation does first.
    void stopAll();
    // While the link works, Escape stops it, not a run or a search started meanwhile.
    void leaveEscapeToLink(bool linkBusy);
    // The speed chosen in 速度, in steps a second.
    int speed() const { return run_.speed(); }
    // The continuous run, whose steps the window explains.
    const ContinuousRun &continuousRun() const { return run_; }
    // Shows text, the lamps the last step switched, in the status bar; empty: nothing.
    void showLampChanges(const QString &text);
    // Words the menu, its items and the step count anew, in the application's language.
    void retranslate();

signals:
    // A run or a search has started (busy) or none is under way any more.
    void busyChanged(bool busy);

private:
    void buildSpeedMenu(QMenu &menu);
    void changeSpeed(int by);
    void showSpeed();
    void findCycle();
    void onDocumentChanged();
    void showStepCount();
    void showRunning(bool running);
    void showSettled(int fromStep);
    void showAnswer(CycleAnswer answer);
    void showBusy();

    Document &document_;
    ContinuousRun run_;
    CycleSearch search_;
    QMenu *menu_ = nullptr;
    QAction *stepItem_ = nullptr;
    QAction *restoreItem_ = nullptr;
    QAction *runAction_ = nullptr;
    QMenu *speedMenu_ = nullptr;
    QAction *findAction_ = nullptr;
    QAction *stopAction_ = nullptr;
    std::vector<QAction *> speedItems_;  // in the order of kRunSpeeds
    QAction *fasterAction_ = nullptr;
    QAction *slowerAction_ = nullptr;
    SteadyLabel *stepCount_ = nullptr;
    SteadyLabel *lampChanges_ = nullptr;
    ElidedLabel *message_ = nullptr;
    bool escapeTaken_ = false;   // the link has Escape to itself
    qint64 searchFromStep_ = 0;  // the step count of the board the search started from
};

}  // namespace tavimo
