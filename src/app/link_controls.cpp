#include "app/link_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <utility>

#include "app/button_items.h"
#include "app/elided_label.h"
#include "controls/controls.h"
#include "link/port_labels.h"

namespace tavimo {

namespace {

// The widest the port in use may take in the status bar; a longer name is shortened in the
// middle.
constexpr int kPortInUseWidth = 220;

}  // namespace

LinkControls::LinkControls(Document &document, DeviceLink &link, QPushButton *transferButton,
                           QPushButton *readInButton, QMainWindow &window, MessageLine showMessage)
    : QObject(&window),
      document_(document),
      link_(link),
      transferButton_(transferButton),
      readInButton_(readInButton),
      showMessage_(std::move(showMessage)) {
    connect(transferButton_, &QPushButton::clicked, this, &LinkControls::transfer);
    connect(readInButton_, &QPushButton::clicked, this, &LinkControls::readIn);
    connect(&link_, &DeviceLink::busyChanged, this, &LinkControls::showBusy);
    connect(&link_, &DeviceLink::messageChanged, this,
            [this](const QString &text) { showMessage_(text); });
    connect(&link_, &DeviceLink::contentRead, this, &LinkControls::takeContent);
    buildPortInUse(window);
    buildPortMenu(window.menuBar()->addMenu(QString()));
    retranslate();
    showBusy(link_.isBusy());
}

void LinkControls::retranslate() {
    portMenu_->setTitle(tr("ポート番号(&P)"));
    transferItem_->setText(tr("データ転送(&S)"));
    readInItem_->setText(tr("データ読み込み(&R)"));
    cancelAction_->setText(tr("通信を中止(&T)"));
    portInUse_->setAccessibleName(tr("使用中のポート"));
    if (ports_)
        showPorts();
    showPortInUse();
}

void LinkControls::buildPortMenu(QMenu *menu) {
    portMenu_ = menu;
    portMenu_->setObjectName(QStringLiteral("portnum"));
    portMenu_->setToolTipsVisible(true);
    auto *ports = new QActionGroup(portMenu_);
    ports->setExclusive(true);
    for (int i = 1; i <= kPortCount; ++i) {
        QAction *port = portMenu_->addAction(QStringLiteral("COM%1").arg(i));
        port->setObjectName(memberName("com", i));
        port->setCheckable(true);
        ports->addAction(port);
        connect(port, &QAction::triggered, this, [this, i] { document_.choosePort(i); });
        portActions_[i] = port;
    }
    portMenu_->addSeparator();
    transferItem_ = makeButtonItem(*transferButton_, QString(), QStringLiteral("transfer"),
                                   QKeySequence(Qt::CTRL | Qt::Key_T), portMenu_);
    portMenu_->addAction(transferItem_);
    readInItem_ = makeButtonItem(*readInButton_, QString(), QStringLiteral("readIn"),
                                 QKeySequence(Qt::CTRL | Qt::Key_R), portMenu_);
    portMenu_->addAction(readInItem_);
    cancelAction_ = portMenu_->addAction(QString());
    cancelAction_->setObjectName(QStringLiteral("cancellink"));
    cancelAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancelAction_, &QAction::triggered, &link_, &DeviceLink::cancel);

    connect(&document_, &Document::portChanged, this, &LinkControls::showPort);
    showPort(document_.session().portNumber);
    // Ports come and go (a USB adapter is plugged in): describe them as the menu opens.
    connect(portMenu_, &QMenu::aboutToShow, this, &LinkControls::describePorts);
}

// The port in use stays in the status bar, right of what the run shows. The system's list of
// ports is slow to read (some milliseconds, tens at the first reading), so it is first read
// once the window has been drawn, and the window appears at once.
void LinkControls::buildPortInUse(QMainWindow &window) {
    portInUse_ = new ElidedLabel(Qt::ElideMiddle, window.statusBar());
    portInUse_->setObjectName(QStringLiteral("portInUse"));
    portInUse_->setMaximumWidth(kPortInUseWidth);
    window.statusBar()->addPermanentWidget(portInUse_);
    portInUse_->installEventFilter(this);
}

bool LinkControls::eventFilter(QObject *watched, QEvent *event) {
    if (watched == portInUse_ && event->type() == QEvent::Paint) {
        portInUse_->removeEventFilter(this);
        QTimer::singleShot(0, this, &LinkControls::describePorts);
    }
    return false;
}

void LinkControls::transfer() {
    link_.startTransfer(document_.project(), document_.session().portNumber);
}

void LinkControls::readIn() {
    link_.startReadIn(document_.session().portNumber);
}

void LinkControls::takeContent(const DeviceContent &content) {
    document_.edit(tr("データ読み込み"),
                   [&content](EditableState &state) { applyDeviceContent(state, content); });
}

void LinkControls::showPort(int portNumber) {
    for (int i = 1; i <= kPortCount; ++i)
        portActions_[i]->setChecked(i == portNumber);
    showPortInUse();
}

// "COM3 · /dev/ttyUSB0", or "COM3 （なし）" when no device stands for the number; the number
// alone until the system's list has been read.
void LinkControls::showPortInUse() {
    const int number = document_.session().portNumber;
    QString text = QStringLiteral("COM%1").arg(number);
    QString toolTip;
    if (ports_ && number >= 1 && number <= kPortCount) {
        const ComPort &port = (*ports_)[static_cast<std::size_t>(number - 1)];
        text = port.path.isEmpty() ? tr("COM%1 （なし）").arg(number)
                                   : tr("COM%1 · %2").arg(number).arg(port.path);
        toolTip = portToolTip(port);
    }
    portInUse_->setText(text);
    portInUse_->setToolTip(toolTip);
}

// While the device is being talked to, no second operation and no port change can start;
// the operation can only be stopped.
void LinkControls::showBusy(bool busy) {
    transferButton_->setEnabled(!busy);
    readInButton_->setEnabled(!busy);
    for (int i = 1; i <= kPortCount; ++i)
        portActions_[i]->setEnabled(!busy);
    cancelAction_->setEnabled(busy);
}

void LinkControls::describePorts() {
    ports_ = link_.resolver().resolveAll();
    showPorts();
    showPortInUse();
}

void LinkControls::showPorts() {
    for (const ComPort &port : *ports_) {
        portActions_[port.number]->setText(portMenuText(port));
        portActions_[port.number]->setToolTip(portToolTip(port));
    }
}

}  // namespace tavimo
