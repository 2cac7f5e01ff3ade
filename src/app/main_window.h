#pragma once
// The window "Tavimo editer" (Form1). It owns the document for as long as it lives, places the
// two panels and the controls that sit on the window itself, and wires them together:
//
//   menus           ファイル (the file commands), 編集 (undo, redo), ポート番号 (LinkControls)
//   trial buttons   runTrialStep, restoreBoard
//   link buttons    LinkControls: transfer, read-in, progress and cancel
//   title           the project's name and its modified marker
//   closing         asks before unsaved changes are lost
//
// Every change of the project goes through the document; what is on screen follows its
// announcements.

#include <QMainWindow>
#include <memory>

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

class FileCommands;
class LinkControls;

// What the window uses of the outside world; tests hand in their own.
struct WindowServices {
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<FileDialog> fileDialog;
    std::unique_ptr<SavePrompt> savePrompt;
    std::unique_ptr<DeviceLink> link;
};

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    MainWindow(const CellPictures &pictures, WindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    Document &document() { return document_; }
    const Document &document() const { return document_; }

protected:
    // Asks about unsaved changes first; a cancel keeps the window open.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildFileMenu();
    void buildEditMenu();
    void buildPortMenu();

    void runTrialStep();
    void restoreBoard();

    void showMessage(const QString &text);
    void showTitle();

    Document document_;
    const CellPictures &pictures_;
    WindowServices services_;
    std::unique_ptr<FileCommands> files_;
    QPlainTextEdit *messageLine_ = nullptr;
    QPushButton *transferButton_ = nullptr;
    QPushButton *readInButton_ = nullptr;
    LinkControls *link_ = nullptr;
};

}  // namespace tavimo
