#pragma once
// The window's side of the device link:
//
//   buttons       データ転送 (Command15, Ctrl+T) and データ読み込み (Command16, Ctrl+R) start an
//                 operation
//   port menu     ポート番号 (portnum): the ports (PortMenu), then items for the two buttons,
//                 通信を中止 (Escape), which stops the operation under way, and 転送後に確かめる,
//                 which makes a transfer read the device back and compare (remembered)
//   while busy    the two buttons, their items and the port items rest; 通信を中止 works only
//                 then, so Escape is left to the rest of the window otherwise. After a cancel
//                 the link keeps the line quiet for a while: an operation started then waits,
//                 and the link says so in the message line
//   message line  the operation's progress (at most once a frame of the screen) and outcome
//   read-in       the content read becomes one undo step
//   closing       while an operation runs, asks whether to stop it

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/preferences.h"
#include "link/device_link.h"
#include "model/document.h"

class QAction;
class QMainWindow;
class QMenu;
class QPushButton;

namespace tavimo {

class PortMenu;

class LinkControls final : public QObject {
    Q_OBJECT

public:
    using MessageLine = std::function<void(const QString &text)>;

    // Wires the buttons to the link, adds the port menu to the window's menu bar and the port
    // in use to its status bar, and shows what the link says through showMessage.
    LinkControls(Document &document, DeviceLink &link, QPushButton *transferButton,
                 QPushButton *readInButton, QMainWindow &window, Preferences &preferences,
                 MessageLine showMessage);

    // True when the window may close as far as the link goes: nothing runs, or the user agrees
    // to stop what runs (通信を中止して閉じる); false for キャンセル.
    bool mayClose();
    // Stops an operation under way, as the window closes.
    void stopForClosing();
    // Words the menu and its items in the application's language.
    void retranslate();

private:
    void buildMenu(QMenu *menu, QMainWindow &window, Preferences &preferences);
    void transfer();
    void readIn();
    void takeContent(const DeviceContent &content);
    void showLinkMessage(const QString &text);
    void showPendingProgress();
    void showBusy(bool busy);

    Document &document_;
    DeviceLink &link_;
    QPushButton *transferButton_ = nullptr;
    QPushButton *readInButton_ = nullptr;
    QMainWindow &window_;
    MessageLine showMessage_;
    QMenu *menu_ = nullptr;
    PortMenu *ports_ = nullptr;
    QAction *transferItem_ = nullptr;
    QAction *readInItem_ = nullptr;
    QAction *cancelAction_ = nullptr;
    QAction *checkAction_ = nullptr;
    QTimer progressFrame_;                    // runs until the next progress may be shown
    std::optional<QString> pendingProgress_;  // the latest progress, shown when it runs out
};

}  // namespace tavimo
