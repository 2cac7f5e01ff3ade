#pragma once
// The window "Tavimo editer" (Form1). It owns the document for as long as it lives, places the
// two panels and the controls that sit on the window itself, and wires them together:
//
//   menus           ファイル (the file commands, printing the sheet in PrintControls, the recent
//                   files, 終了), 編集 (undo, redo),
//                   盤面 and 条件 (what is done to the board and to the page shown, and the
//                   imports, exports, copies and pastes of patterns: PatternControls), 実行 and
//                   the status bar (RunControls), 表示 (how the window shows things: its zoom
//                   and full screen in ViewControls, the language in LanguageMenu),
//                   ポート番号 (LinkControls), ヘルプ (使い方, about); each with its Alt key, and
//                   Escape reaching past the menu bar (MenuBarEscape)
//   explanation     ExplainControls: the panel "説明", the marks of a step's changes, the
//                   prediction; the last step kept for them (LastStep)
//   language        languageChanged, for the parts of the window that word things themselves
//   trial buttons   runTrialStep, restoreBoard
//   link buttons    LinkControls: transfer, read-in, progress and cancel
//   title           the project's name and its modified marker
//   closing         asks before a link operation is stopped or unsaved changes are lost
//   preferences     the port, the folder of the files, the window's place and the recent
//                   files are remembered between runs
//
// Every change of the project goes through the document; what is on screen follows its
// announcements.

#include <QMainWindow>
#include <memory>
#include <utility>
#include <vector>

#include "app/pattern_dialogs.h"
#include "app/preferences.h"
#include "app/sheet_dialogs.h"
#include "controls/cell_pictures.h"
#include "link/device_link.h"
#include "model/document.h"
#include "model/random_source.h"
#include "project/file_dialog.h"
#include "project/save_prompt.h"

class QCloseEvent;
class QPlainTextEdit;
class QPushButton;

namespace tavimo {

class ExplainControls;
class FileCommands;
class LastStep;
class LinkControls;
class PatternControls;
class PrintControls;
class RecentFilesMenu;
class RunControls;
class Stage;
class ViewControls;

// What the window uses of the outside world; tests hand in their own.
struct WindowServices {
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<FileDialog> fileDialog;
    std::unique_ptr<SavePrompt> savePrompt;
    std::unique_ptr<DeviceLink> link;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<PatternDialogs> patternDialogs;
    std::unique_ptr<SheetDialogs> sheetDialogs = nullptr;  // the desktop's when none is given
};

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(const CellPictures &pictures, WindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    Document &document() { return document_; }
    const Document &document() const { return document_; }

    // Opens the project file called fileName, as Open does once a file is chosen.
    void openAtStart(const QString &fileName);

signals:
    // The application's language has changed: every text shown is to be worded anew.
    void languageChanged();

protected:
    // Asks whether to stop a link operation under way, then about unsaved changes; a cancel
    // of either keeps the window open.
    void closeEvent(QCloseEvent *event) override;
    // Passes a change of the application's language on as languageChanged.
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void buildFileMenu();
    void buildEditMenu();
    // The menus that the parts of the window fill, in their places on the menu bar.
    QMenu *addMenuPlace(const char *objectName, const char *caption);
    // Words the window's own texts anew: those of captions_, the buttons, the title.
    void retranslate();
    // Gives item, or a designed button, its caption (as QT_TR_NOOP marks it) now and at every
    // change of language.
    QAction *captioned(QAction *item, const char *caption);
    QPushButton *captioned(QPushButton *button, const char *caption);
    void showHistory();
    void buildPortMenu();
    void buildHelpMenu();
    void showAbout();
    void rememberFile(const QString &fileName);

    void runTrialStep();
    void restoreBoard();

    void showMessage(const QString &text);
    void showTitle();

    Document document_;
    const CellPictures &pictures_;
    WindowServices services_;
    std::vector<std::pair<QAction *, const char *>> captions_;  // items of fixed captions
    std::vector<std::pair<QPushButton *, const char *>> buttonCaptions_;
    std::unique_ptr<FileCommands> files_;
    Stage *stage_ = nullptr;  // the central widget, with the designed area on it
    RunControls *runControls_ = nullptr;
    ViewControls *view_ = nullptr;
    PrintControls *print_ = nullptr;
    LastStep *lastStep_ = nullptr;
    ExplainControls *explain_ = nullptr;
    RecentFilesMenu *recentFiles_ = nullptr;
    QMenu *boardMenu_ = nullptr;       // 盤面
    QMenu *conditionsMenu_ = nullptr;  // 条件
    QMenu *viewMenu_ = nullptr;        // 表示
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    QPlainTextEdit *messageLine_ = nullptr;
    QPushButton *stepButton_ = nullptr;
    QPushButton *restoreButton_ = nullptr;
    QPushButton *transferButton_ = nullptr;
    QPushButton *readInButton_ = nullptr;
    LinkControls *link_ = nullptr;
    PatternControls *patterns_ = nullptr;
};

}  // namespace tavimo
