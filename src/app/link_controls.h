#pragma once
// The window's side of the device link:
//
//   buttons       データ転送 (Command15, Ctrl+T) and データ読み込み (Command16, Ctrl+R) start an
//                 operation
//   port menu     ポート番号 (portnum): COM1..COM9, each named by its device as the system
//                 reports it (read each time the menu opens), then items for the two buttons,
//                 then 通信を中止 (Escape), which stops the operation under way
//   status bar    the port in use and its device, as last read
//   while busy    the two buttons, their items and the COM items rest; 通信を中止 works only
//                 then, so Escape is left to the rest of the window otherwise
//   message line  the operation's progress and outcome
//   read-in       the content read becomes one undo step

#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "link/device_link.h"
#include "model/document.h"

class QAction;
class QMainWindow;
class QMenu;
class QPushButton;

namespace tavimo {

class ElidedLabel;

class LinkControls final : public QObject {
    Q_OBJECT

public:
    using MessageLine = std::function<void(const QString &text)>;

    // Wires the buttons to the link, adds the port menu to the window's menu bar and the port
    // in use to its status bar, and shows what the link says through showMessage.
    LinkControls(Document &document, DeviceLink &link, QPushButton *transferButton,
                 QPushButton *readInButton, QMainWindow &window, MessageLine showMessage);

    // Words the menu, its items and the port in use anew, in the application's language.
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPortMenu(QMenu *menu);
    void buildPortInUse(QMainWindow &window);
    void transfer();
    void readIn();
    void takeContent(const DeviceContent &content);
    void showPort(int portNumber);
    void showPortInUse();
    void showBusy(bool busy);
    void describePorts();
    // Names the port items after the devices as last read.
    void showPorts();

    Document &document_;
    DeviceLink &link_;
    QPushButton *transferButton_ = nullptr;
    QPushButton *readInButton_ = nullptr;
    MessageLine showMessage_;
    QMenu *portMenu_ = nullptr;
    std::array<QAction *, kPortCount + 1> portActions_{};  // [1..9]
    QAction *transferItem_ = nullptr;
    QAction *readInItem_ = nullptr;
    QAction *cancelAction_ = nullptr;
    ElidedLabel *portInUse_ = nullptr;
    std::optional<ComPorts> ports_;  // the devices as last read from the system
};

}  // namespace tavimo
