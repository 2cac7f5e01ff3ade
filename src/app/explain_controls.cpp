#include "app/explain_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/run_controls.h"
#include "controls/cell_button.h"
#include "controls/controls.h"
#include "explain/board_marks.h"
#include "explain/cell_chooser.h"
#include "explain/explain_dock.h"
#include "explain/prediction.h"
#include "explain/prediction_bar.h"
#include "explain/usage_help.h"
#include "trial/explanation_text.h"

namespace tavimo {

namespace {

// The board's lamps, Command1(0)..Command1(63), as the panel "本体" built them.
std::vector<CellButton *> boardCells(QWidget &window) {
    std::vector<CellButton *> cells;
    for (int n = 0; n < kBoardCells; ++n) {
        auto *cell =
            dynamic_cast<CellButton *>(window.findChild<QWidget *>(memberName("Command1", n)));
        Q_ASSERT(cell != nullptr);
        cells.push_back(cell);
    }
    return cells;
}

std::vector<QAbstractButton *> asButtons(const std::vector<CellButton *> &cells) {
    return {cells.begin(), cells.end()};
}

QMenu *menuNamed(QMainWindow &window, const char *name) {
    return window.menuBar()->findChild<QMenu *>(QLatin1String(name));
}

}  // namespace

ExplainControls::ExplainControls(const Parts &parts)
    : QObject(&parts.window),
      window_(parts.window),
      document_(parts.document),
      lastStep_(parts.lastStep),
      runControls_(parts.runControls),
      link_(parts.link),
      preferences_(parts.preferences),
      pictures_(parts.pictures) {
    const std::vector<CellButton *> cells = boardCells(window_);
    chooser_ = new CellChooser(asButtons(cells), this);
    marks_ = new BoardMarks(cells, lastStep_, this);
    // Made after the chooser, so that the prediction sees a lamp's clicks first and leaves those
    // with Alt held to the chooser.
    prediction_ = new Prediction(document_, asButtons(cells), parts.makeStep, this);

    predictionBar_ = new QToolBar(&window_);
    predictionBar_->setObjectName(QStringLiteral("predictionToolBar"));
    predictionBar_->setMovable(false);
    predictionBar_->setFloatable(false);
    predictionBar_->toggleViewAction()->setVisible(false);
    predictionBar_->addWidget(new PredictionBar(*prediction_, predictionBar_));
    window_.addToolBar(Qt::BottomToolBarArea, predictionBar_);
    predictionBar_->hide();

    buildViewItems(parts.viewMenu);
    buildPredictionItems();
    buildHelpItem();

    connect(&lastStep_, &LastStep::changed, this, &ExplainControls::showLampChanges);
    showChanges(changesAction_->isChecked());
    retranslate();
}

// The panel is made the first time it is shown: a window that never shows it starts without
// building it.
ExplainDock &ExplainControls::dock() {
    if (dock_ == nullptr) {
        dock_ = new ExplainDock(document_, lastStep_, *chooser_, pictures_, &window_);
        window_.addDockWidget(Qt::RightDockWidgetArea, dock_);
        dock_->hide();
        connect(dock_->toggleViewAction(), &QAction::toggled, explainAction_, &QAction::setChecked);
    }
    return *dock_;
}

void ExplainControls::buildViewItems(QMenu &menu) {
    menu.addSeparator();
    explainAction_ = menu.addAction(QString());
    explainAction_->setObjectName(QStringLiteral("explain"));
    explainAction_->setCheckable(true);
    explainAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(explainAction_, &QAction::triggered, this, [this](bool show) {
        if (show || dock_ != nullptr)
            dock().setVisible(show);
    });

    changesAction_ = menu.addAction(QString());
    changesAction_->setObjectName(QStringLiteral("showChanges"));
    changesAction_->setCheckable(true);
    changesAction_->setChecked(preferences_.showChanges());
    connect(changesAction_, &QAction::toggled, this, [this](bool show) {
        preferences_.setShowChanges(show);
        showChanges(show);
    });

    checkAction_ = menu.addAction(QString());
    checkAction_->setObjectName(QStringLiteral("checkConditions"));
    connect(checkAction_, &QAction::triggered, this, [this] { dock().checkConditions(); });
}

void ExplainControls::buildPredictionItems() {
    QMenu *run = menuNamed(window_, "run");
    run->addSeparator();
    predictAction_ = run->addAction(QString());
    predictAction_->setObjectName(QStringLiteral("predict"));
    connect(predictAction_, &QAction::triggered, this, &ExplainControls::startPrediction);
    checkPredictionAction_ = run->addAction(QString());
    checkPredictionAction_->setObjectName(QStringLiteral("checkAnswer"));
    connect(checkPredictionAction_, &QAction::triggered, prediction_, &Prediction::check);

    // Escape answers only while a prediction is under way, so that it keeps its meaning
    // elsewhere; a run, a search or the link, which also take Escape, end the prediction.
    leavePredictionAction_ = new QAction(&window_);
    leavePredictionAction_->setObjectName(QStringLiteral("leavePredictionByKey"));
    leavePredictionAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    window_.addAction(leavePredictionAction_);
    connect(leavePredictionAction_, &QAction::triggered, prediction_, &Prediction::leave);

    connect(prediction_, &Prediction::phaseChanged, this, &ExplainControls::showPrediction);
    connect(prediction_, &Prediction::marksChanged, this, [this] {
        if (prediction_->phase() == Prediction::Phase::Off)
            marks_->setPredictionMarks(std::nullopt);
        else
            marks_->setPredictionMarks(prediction_->marks());
    });
    connect(&runControls_, &RunControls::busyChanged, this, [this](bool busy) {
        if (busy)
            prediction_->leave();
    });
    connect(&link_, &DeviceLink::busyChanged, this, [this](bool busy) {
        if (busy)
            prediction_->leave();
        showPrediction();
    });
    showPrediction();
}

void ExplainControls::buildHelpItem() {
    QMenu *help = menuNamed(window_, "help");
    usageAction_ = new QAction(help);
    usageAction_->setObjectName(QStringLiteral("usage"));
    const QList<QAction *> items = help->actions();
    help->insertAction(items.isEmpty() ? nullptr : items.front(), usageAction_);
    connect(usageAction_, &QAction::triggered, this, &ExplainControls::showUsage);
}

void ExplainControls::retranslate() {
    explainAction_->setText(tr("説明(&E)"));
    changesAction_->setText(tr("変化を表示(&M)"));
    checkAction_->setText(tr("条件を調べる(&K)"));
    predictAction_->setText(tr("予想してから動かす(&P)"));
    checkPredictionAction_->setText(tr("答え合わせ(&A)"));
    leavePredictionAction_->setText(tr("予想をやめる"));
    usageAction_->setText(tr("使い方(&U)"));
    showLampChanges();
}

void ExplainControls::showChanges(bool show) {
    marks_->setShowChanges(show);
    showLampChanges();
}

void ExplainControls::showLampChanges() {
    if (marks_->showsChanges() && lastStep_.step())
        runControls_.showLampChanges(lampChangesText(lastStep_.lampChanges()));
    else
        runControls_.showLampChanges(QString());
}

void ExplainControls::startPrediction() {
    runControls_.stopAll();
    prediction_->start();
}

void ExplainControls::showPrediction() {
    const Prediction::Phase phase = prediction_->phase();
    const bool on = phase != Prediction::Phase::Off;
    predictionBar_->setVisible(on);
    predictAction_->setEnabled(!link_.isBusy());
    checkPredictionAction_->setEnabled(phase == Prediction::Phase::Predicting);
    leavePredictionAction_->setEnabled(on);
}

void ExplainControls::showUsage() {
    if (usage_ == nullptr)
        usage_ = new UsageHelp(pictures_, &window_);
    usage_->show();
    usage_->raise();
    usage_->activateWindow();
}

}  // namespace tavimo
