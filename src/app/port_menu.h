#pragma once
// The port part of the menu ポート番号 and the port in use in the status bar:
//
//   note          a line above the numbers, when there is something to say: the device
//                 chosen has moved to another COM number, or is not plugged in
//   COM1..COM9    each named by its device as the system reports it
//   typed path    the device path typed last, once there is one
//   パスを指定…   types any device path (a pseudo-terminal included)
//   status bar    the port in use and its device ("COM3 · /dev/ttyUSB0", "COM3 （なし）")
//
// A COM number is a rank among the ports present, so the menu remembers the device chosen by
// what it is (its stable name, or VID:PID and serial number) and follows it: after a replug
// that moves it to another number, the check mark moves with it. A number chosen for a port
// that is known by its path alone, or named by a TAVIMO_COMn variable, stays that number.
// The system's list is read once the window has been drawn, while the menu is open (at most
// once a second), and as an operation starts; never otherwise. Choices are remembered.

#include <QObject>
#include <array>
#include <optional>

#include "app/preferences.h"
#include "link/device_link.h"
#include "link/port_list_watcher.h"
#include "model/document.h"

class QAction;
class QActionGroup;
class QInputDialog;
class QMainWindow;
class QMenu;

namespace tavimo {

class ElidedLabel;

class PortMenu final : public QObject {
    Q_OBJECT

public:
    // Fills menu with the port items, adds the port in use to the window's status bar, and
    // takes the port chosen last from preferences.
    PortMenu(Document &document, const PortResolver &resolver, Preferences &preferences,
             QMenu &menu, QMainWindow &window);

    // Where an operation started now goes, the system's list read afresh for a device known
    // by what it is; nothing, with *refusal set, when that device is not plugged in.
    std::optional<LinkTarget> targetNow(QString *refusal);
    // While the link works, the port cannot change.
    void setChangeable(bool changeable);
    // Words the items, the note and the port in use in the application's language.
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseNumber(int number);
    void chooseTypedPath();
    void askForPath();
    void takePorts(const ComPorts &ports);
    void followDevice();
    void showChoice();
    void showPortInUse();
    QString noteText() const;
    QString absentText() const;
    void remember();

    Document &document_;
    Preferences &preferences_;
    PortResolver resolver_;
    PortListWatcher watcher_;
    QMenu &menu_;
    QMainWindow &window_;
    QAction *note_ = nullptr;
    QActionGroup *choices_ = nullptr;
    std::array<QAction *, kPortCount + 1> numbers_{};  // [1..9]
    QAction *typedPathItem_ = nullptr;
    QAction *askPathItem_ = nullptr;
    QInputDialog *pathDialog_ = nullptr;
    ElidedLabel *portInUse_ = nullptr;

    std::optional<ComPorts> ports_;       // as last read from the system
    std::optional<PortIdentity> device_;  // the device chosen, known by what it is
    QString typedPath_;                   // the device path typed last
    bool usesTypedPath_ = false;          // the typed path is the port in use
    bool deviceAbsent_ = false;           // the device chosen is not in the list last read
    int movedFrom_ = 0;                   // the COM number the device was chosen at, once moved
};

}  // namespace tavimo
