#pragma once
// The window's side of why a lamp changes, wired together here:
//
//   表示          説明 (Ctrl+E) shows or hides the panel "説明" (ExplainDock) beside the
//                 designed area; 変化を表示 marks the lamps the last step switched, with
//                 "点灯 +a / 消灯 -b" in the status bar (remembered); 条件を調べる
//   実行          予想してから動かす and 答え合わせ: the prediction, with its bar under the
//                 designed area and Escape to leave it
//   ヘルプ        使い方, the short help
//   board         the lamp the panel explains (hover, Alt+click, keyboard focus), the marks
//
// A prediction ends when a run, a search or a link operation starts, as at any change of the
// document; starting one stops a run or a search first.

#include <QObject>
#include <functional>

#include "app/preferences.h"
#include "controls/cell_pictures.h"
#include "link/device_link.h"
#include "model/document.h"
#include "trial/last_step.h"

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace tavimo {

class BoardMarks;
class CellChooser;
class ExplainDock;
class Prediction;
class RunControls;
class UsageHelp;

class ExplainControls final : public QObject {
    Q_OBJECT

public:
    // The window's parts it works with; makeStep makes a trial step as "ためしに動かす" does.
    struct Parts {
        QMainWindow &window;
        Document &document;
        const LastStep &lastStep;
        RunControls &runControls;
        DeviceLink &link;
        Preferences &preferences;
        const CellPictures &pictures;
        QMenu &viewMenu;
        std::function<void()> makeStep;
    };

    // Adds the items to the window's menus 表示, 実行 and ヘルプ, and the bar to the window,
    // hidden; the panel comes when first shown.
    explicit ExplainControls(const Parts &parts);

    // Words every text anew, in the application's language.
    void retranslate();

private:
    ExplainDock &dock();
    void buildViewItems(QMenu &menu);
    void buildPredictionItems();
    void buildHelpItem();
    void showChanges(bool show);
    void showLampChanges();
    void startPrediction();
    void showPrediction();
    void showUsage();

    QMainWindow &window_;
    Document &document_;
    const LastStep &lastStep_;
    RunControls &runControls_;
    DeviceLink &link_;
    Preferences &preferences_;
    const CellPictures &pictures_;
    CellChooser *chooser_ = nullptr;
    ExplainDock *dock_ = nullptr;
    BoardMarks *marks_ = nullptr;
    Prediction *prediction_ = nullptr;
    QToolBar *predictionBar_ = nullptr;
    UsageHelp *usage_ = nullptr;
    QAction *explainAction_ = nullptr;
    QAction *changesAction_ = nullptr;
    QAction *checkAction_ = nullptr;
    QAction *predictAction_ = nullptr;
    QAction *checkPredictionAction_ = nullptr;
    QAction *leavePredictionAction_ = nullptr;
    QAction *usageAction_ = nullptr;
};

}  // namespace tavimo
