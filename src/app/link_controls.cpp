#include "app/link_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <utility>

#include "controls/controls.h"
#include "link/port_labels.h"

namespace tavimo {

LinkControls::LinkControls(Document &document, DeviceLink &link, QPushButton *transferButton,
                           QPushButton *readInButton, QMenuBar *menuBar, MessageLine showMessage,
                           QObject *parent)
    : QObject(parent),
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
    buildPortMenu(menuBar);
    showBusy(link_.isBusy());
}

void LinkControls::buildPortMenu(QMenuBar *menuBar) {
    portMenu_ = menuBar->addMenu(tr("ポート番号"));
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
    cancelAction_ = portMenu_->addAction(tr("通信を中止"));
    cancelAction_->setObjectName(QStringLiteral("cancellink"));
    cancelAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancelAction_, &QAction::triggered, &link_, &DeviceLink::cancel);

    connect(&document_, &Document::portChanged, this, &LinkControls::showPort);
    showPort(document_.session().portNumber);
    // Ports come and go (a USB adapter is plugged in): describe them as the menu opens. Not
    // before: the system's list of ports is slow to read, and nobody sees it until then.
    connect(portMenu_, &QMenu::aboutToShow, this, &LinkControls::describePorts);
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
    const ComPorts ports = link_.resolver().resolveAll();
    for (const ComPort &port : ports) {
        portActions_[port.number]->setText(portMenuText(port));
        portActions_[port.number]->setToolTip(portToolTip(port));
    }
}

}  // namespace tavimo
