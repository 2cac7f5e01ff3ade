#pragma once
// The window "Tavimo editer" (Form1): it owns the editor state for as long as it lives,
// places every control as designed, and runs the handlers of the controls that sit on the
// window itself: the mode, the trial step and restore, the port menu, the two link buttons
// and the file menu. The board and the condition editor handle their own controls
// (BoardPanel, ConditionPanel); the file commands and the device link do their work in
// FileCommands and DeviceLink and come back through showProject and showMessage.

#include <QMainWindow>
#include <array>
#include <memory>

#include "app/cell_pictures.h"
#include "app/editor_state.h"
#include "app/random_source.h"
#include "link/device_link.h"
#include "project/file_dialog.h"
#include "project/project_view.h"

class QAction;
class QMenu;
class QButtonGroup;
class QPlainTextEdit;
class QPushButton;

namespace tavimo {

class BoardPanel;
class ConditionPanel;
class FileCommands;

// What the window uses from the outside world; tests hand in their own.
struct WindowServices {
    std::unique_ptr<RandomSource> random;    // null: seeded from the clock
    std::unique_ptr<FileDialog> fileDialog;  // null: the desktop's file dialog
    std::unique_ptr<DeviceLink> link;        // null: the system's serial ports
};

class MainWindow final : public QMainWindow, public ProjectView {
    Q_OBJECT

public:
    explicit MainWindow(const CellPictures &pictures, QWidget *parent = nullptr);
    MainWindow(const CellPictures &pictures, WindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The editor state, for reading.
    const EditorState &state() const { return state_; }

    // Shows the whole state: every board cell, the mode and the current page.
    void showProject() override;
    // Writes text into the message line.
    void showMessage(const QString &text) override;

private:
    void buildControls();
    void buildMenus();
    // Chooses mode option i from the program; its handler runs as for a click.
    void chooseMode(int i);
    void option1Click(int i);  // mode
    void command13Click();     // trial step
    void command14Click();     // restore
    void comClick(int i);      // port menu
    void command15Click();     // transfer to the device
    void command16Click();     // read-in from the device
    void linkBusy(bool busy);
    void linkContentRead(const DeviceContent &content);
    void describePorts();

    EditorState state_;
    const CellPictures &pictures_;
    WindowServices services_;
    BoardPanel *frame1_ = nullptr;
    ConditionPanel *frame2_ = nullptr;
    std::unique_ptr<FileCommands> files_;
    QButtonGroup *option1_ = nullptr;
    QPlainTextEdit *text1_ = nullptr;
    QPushButton *command15_ = nullptr;
    QPushButton *command16_ = nullptr;
    QMenu *portnum_ = nullptr;
    std::array<QAction *, kPortCount + 1> com_{};  // com_[1..9]
};

}  // namespace tavimo
