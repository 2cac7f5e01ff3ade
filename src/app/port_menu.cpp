#include "app/port_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "app/elided_label.h"
#include "controls/controls.h"
#include "link/port_labels.h"

namespace tavimo {

namespace {

// The widest the port in use may take in the status bar; a longer name is shortened in the
// middle.
constexpr int kPortInUseWidth = 220;

// How often the system's list is read while the menu is open.
constexpr int kWatchIntervalMs = 1000;

// A device known by what it is, as the user recognises it: its stable name without the folder,
// or its VID:PID and serial number.
QString deviceName(const PortIdentity &device) {
    switch (device.kind) {
        case PortIdentity::Kind::StableName:
            return QFileInfo(device.name).fileName();
        case PortIdentity::Kind::UsbSerial:
            return device.name + QLatin1Char(' ') + device.serialNumber;
        case PortIdentity::Kind::Path:
            break;
    }
    return device.name;
}

}  // namespace

PortMenu::PortMenu(Document &document, const PortResolver &resolver, Preferences &preferences,
                   QMenu &menu, QMainWindow &window)
    : QObject(&window),
      document_(document),
      preferences_(preferences),
      resolver_(resolver),
      watcher_(resolver, kWatchIntervalMs, this),
      menu_(menu),
      window_(window),
      device_(preferences.portDevice()),
      typedPath_(preferences.typedPath()),
      usesTypedPath_(preferences.usesTypedPath()) {
    menu_.setToolTipsVisible(true);
    note_ = menu_.addAction(QString());
    note_->setObjectName(QStringLiteral("portNote"));
    note_->setEnabled(false);
    choices_ = new QActionGroup(&menu_);
    choices_->setExclusive(true);
    for (int i = 1; i <= kPortCount; ++i) {
        QAction *number = menu_.addAction(QString());
        number->setObjectName(memberName("com", i));
        number->setCheckable(true);
        choices_->addAction(number);
        connect(number, &QAction::triggered, this, [this, i] { chooseNumber(i); });
        numbers_[i] = number;
    }
    typedPathItem_ = menu_.addAction(QString());
    typedPathItem_->setObjectName(QStringLiteral("typedPath"));
    typedPathItem_->setCheckable(true);
    choices_->addAction(typedPathItem_);
    connect(typedPathItem_, &QAction::triggered, this, &PortMenu::chooseTypedPath);
    askPathItem_ = menu_.addAction(QString());
    askPathItem_->setObjectName(QStringLiteral("askPath"));
    connect(askPathItem_, &QAction::triggered, this, &PortMenu::askForPath);

    portInUse_ = new ElidedLabel(Qt::ElideMiddle, window.statusBar());
    portInUse_->setObjectName(QStringLiteral("portInUse"));
    portInUse_->setMaximumWidth(kPortInUseWidth);
    window.statusBar()->addPermanentWidget(portInUse_);
    portInUse_->installEventFilter(this);

    // Devices come and go (a USB adapter is plugged in): the list is watched while the menu is
    // open, and only then.
    connect(&watcher_, &PortListWatcher::portsChanged, this, &PortMenu::takePorts);
    connect(&menu_, &QMenu::aboutToShow, &watcher_, &PortListWatcher::start);
    connect(&menu_, &QMenu::aboutToHide, &watcher_, &PortListWatcher::stop);
    connect(&document_, &Document::portChanged, this, [this] {
        showChoice();
        remember();
    });
    document_.choosePort(preferences.portNumber());
    retranslate();
}

// The system's list of ports is slow to read (some milliseconds, tens at the first reading), so
// it is first read once the window has been drawn, and the window appears at once.
bool PortMenu::eventFilter(QObject *watched, QEvent *event) {
    if (watched == portInUse_ && event->type() == QEvent::Paint) {
        portInUse_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { takePorts(resolver_.resolveAll()); });
    }
    return false;
}

void PortMenu::retranslate() {
    askPathItem_->setText(tr("パスを指定(&P)…"));
    typedPathItem_->setToolTip(tr("入力したパス"));
    portInUse_->setAccessibleName(tr("使用中のポート"));
    if (pathDialog_ != nullptr) {
        pathDialog_->setWindowTitle(tr("パスを指定"));
        pathDialog_->setLabelText(tr("シリアルポートのデバイスのパス（/dev/ttyUSB0 など）："));
    }
    for (int i = 1; i <= kPortCount; ++i) {
        if (ports_) {
            const ComPort &port = (*ports_)[static_cast<std::size_t>(i - 1)];
            numbers_[i]->setText(portMenuText(port));
            numbers_[i]->setToolTip(portToolTip(port));
        } else {
            numbers_[i]->setText(QStringLiteral("COM%1").arg(i));
        }
    }
    showChoice();
}

std::optional<LinkTarget> PortMenu::targetNow(QString *refusal) {
    if (usesTypedPath_)
        return LinkTarget{0, typedPath_};
    if (!device_)
        return LinkTarget{document_.session().portNumber, QString()};
    takePorts(resolver_.resolveAll());
    if (deviceAbsent_) {
        *refusal = tr("%1。つなぐか、「ポート番号」で選び直してください。").arg(absentText());
        return std::nullopt;
    }
    const int number = document_.session().portNumber;
    return LinkTarget{number, (*ports_)[static_cast<std::size_t>(number - 1)].path};
}

void PortMenu::setChangeable(bool changeable) {
    for (int i = 1; i <= kPortCount; ++i)
        numbers_[i]->setEnabled(changeable);
    typedPathItem_->setEnabled(changeable);
    askPathItem_->setEnabled(changeable);
}

// COMn chosen: the device standing for it now is the one chosen, when it can be known by what
// it is; otherwise the number itself is.
void PortMenu::chooseNumber(int number) {
    usesTypedPath_ = false;
    deviceAbsent_ = false;
    movedFrom_ = 0;
    device_.reset();
    if (ports_) {
        const ComPort &port = (*ports_)[static_cast<std::size_t>(number - 1)];
        if (!port.path.isEmpty() && port.variable.isEmpty()) {
            const PortIdentity identity = identityOf(port.system);
            if (identity.kind != PortIdentity::Kind::Path)
                device_ = identity;
        }
    }
    document_.choosePort(number);  // shows and remembers the choice
}

void PortMenu::chooseTypedPath() {
    usesTypedPath_ = true;
    deviceAbsent_ = false;
    movedFrom_ = 0;
    showChoice();
    remember();
}

// The dialog stays open while the window goes on; the path typed is chosen when it is
// accepted.
void PortMenu::askForPath() {
    if (pathDialog_ == nullptr) {
        pathDialog_ = new QInputDialog(&window_);
        pathDialog_->setObjectName(QStringLiteral("pathDialog"));
        pathDialog_->setInputMode(QInputDialog::TextInput);
        connect(pathDialog_, &QInputDialog::textValueSelected, this, [this](const QString &text) {
            const QString path = text.trimmed();
            if (path.isEmpty())
                return;
            typedPath_ = path;
            chooseTypedPath();
        });
        retranslate();
    }
    pathDialog_->setTextValue(typedPath_.isEmpty() ? QStringLiteral("/dev/") : typedPath_);
    pathDialog_->open();
}

void PortMenu::takePorts(const ComPorts &ports) {
    ports_ = ports;
    for (const ComPort &port : ports) {
        numbers_[port.number]->setText(portMenuText(port));
        numbers_[port.number]->setToolTip(portToolTip(port));
    }
    followDevice();
    showChoice();
}

// The device chosen is looked for among the ports just read; found under another number, the
// choice moves there.
void PortMenu::followDevice() {
    if (!device_ || usesTypedPath_ || !ports_) {
        deviceAbsent_ = false;
        return;
    }
    const int found = comNumberOf(*device_, *ports_);
    deviceAbsent_ = found == 0;
    const int chosen = document_.session().portNumber;
    if (found != 0 && found != chosen) {
        movedFrom_ = chosen;
        document_.choosePort(found);
    }
}

void PortMenu::showChoice() {
    const int number = document_.session().portNumber;
    for (int i = 1; i <= kPortCount; ++i)
        numbers_[i]->setChecked(!usesTypedPath_ && !deviceAbsent_ && i == number);
    typedPathItem_->setText(typedPath_);
    typedPathItem_->setVisible(!typedPath_.isEmpty());
    typedPathItem_->setChecked(usesTypedPath_);
    const QString note = noteText();
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    showPortInUse();
}

// "COM3 · /dev/ttyUSB0", or "COM3 （なし）" when no device stands for the number (or the device
// chosen is not plugged in); the number alone until the system's list has been read; the
// typed path itself when that is in use.
void PortMenu::showPortInUse() {
    const int number = document_.session().portNumber;
    QString text = QStringLiteral("COM%1").arg(number);
    QString toolTip;
    if (usesTypedPath_) {
        text = typedPath_;
        toolTip = tr("入力したパス");
    } else if (ports_) {
        const ComPort &port = (*ports_)[static_cast<std::size_t>(number - 1)];
        const bool none = port.path.isEmpty() || deviceAbsent_;
        text =
            none ? tr("COM%1 （なし）").arg(number) : tr("COM%1 · %2").arg(number).arg(port.path);
        toolTip = deviceAbsent_ ? absentText() : portToolTip(port);
    }
    portInUse_->setText(text);
    portInUse_->setToolTip(toolTip);
}

QString PortMenu::noteText() const {
    if (usesTypedPath_ || !device_)
        return {};
    if (deviceAbsent_)
        return absentText();
    if (movedFrom_ != 0)
        return tr("選んだ機器は COM%1 から COM%2 に移りました")
            .arg(movedFrom_)
            .arg(document_.session().portNumber);
    return {};
}

QString PortMenu::absentText() const {
    return tr("選んだ機器（%1）がつながっていません")
        .arg(device_ ? deviceName(*device_) : QString());
}

void PortMenu::remember() {
    preferences_.setPortNumber(document_.session().portNumber);
    preferences_.setPortDevice(device_);
    preferences_.setTypedPath(typedPath_);
    preferences_.setUsesTypedPath(usesTypedPath_);
}

}  // namespace tavimo
