#include "app/link_controls.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "app/button_items.h"
#include "app/port_menu.h"

namespace tavimo {

namespace {

// The progress of a transfer comes with every unit, some three hundred a second; it is shown at
// most once per frame of a 60 Hz screen, which looks the same and draws a fifth as often.
constexpr int kProgressFrameMs = 16;

}  // namespace

LinkControls::LinkControls(Document &document, DeviceLink &link, QPushButton *transferButton,
                           QPushButton *readInButton, QMainWindow &window, Preferences &preferences,
                           MessageLine showMessage)
    : QObject(&window),
      document_(document),
      link_(link),
      transferButton_(transferButton),
      readInButton_(readInButton),
      window_(window),
      showMessage_(std::move(showMessage)) {
    connect(transferButton_, &QPushButton::clicked, this, &LinkControls::transfer);
    connect(readInButton_, &QPushButton::clicked, this, &LinkControls::readIn);
    connect(&link_, &DeviceLink::busyChanged, this, &LinkControls::showBusy);
    connect(&link_, &DeviceLink::messageChanged, this, &LinkControls::showLinkMessage);
    progressFrame_.setSingleShot(true);
    connect(&progressFrame_, &QTimer::timeout, this, &LinkControls::showPendingProgress);
    connect(&link_, &DeviceLink::contentRead, this, &LinkControls::takeContent);
    buildMenu(window.menuBar()->addMenu(QString()), window, preferences);
    retranslate();
    showBusy(link_.isBusy());
}

void LinkControls::buildMenu(QMenu *menu, QMainWindow &window, Preferences &preferences) {
    menu_ = menu;
    menu_->setObjectName(QStringLiteral("portnum"));
    ports_ = new PortMenu(document_, link_.resolver(), preferences, *menu_, window);
    menu_->addSeparator();
    transferItem_ = makeButtonItem(*transferButton_, QString(), QStringLiteral("transfer"),
                                   QKeySequence(Qt::CTRL | Qt::Key_T), menu_);
    menu_->addAction(transferItem_);
    readInItem_ = makeButtonItem(*readInButton_, QString(), QStringLiteral("readIn"),
                                 QKeySequence(Qt::CTRL | Qt::Key_R), menu_);
    menu_->addAction(readInItem_);
    cancelAction_ = menu_->addAction(QString());
    cancelAction_->setObjectName(QStringLiteral("cancellink"));
    cancelAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancelAction_, &QAction::triggered, &link_, &DeviceLink::cancel);
    menu_->addSeparator();
    checkAction_ = menu_->addAction(QString());
    checkAction_->setObjectName(QStringLiteral("checkTransfer"));
    checkAction_->setCheckable(true);
    checkAction_->setChecked(preferences.checksTransfer());
    connect(checkAction_, &QAction::toggled, this,
            [&preferences](bool checks) { preferences.setChecksTransfer(checks); });
}

void LinkControls::retranslate() {
    menu_->setTitle(tr("ポート番号(&P)"));
    transferItem_->setText(tr("データ転送(&S)"));
    readInItem_->setText(tr("データ読み込み(&R)"));
    cancelAction_->setText(tr("通信を中止(&T)"));
    checkAction_->setText(tr("転送後に確かめる(&V)"));
    checkAction_->setToolTip(tr(
        "転送のあと機器から読み出し、送った内容と同じか確かめます。プロジェクトは変わりません。"));
    ports_->retranslate();
}

bool LinkControls::mayClose() {
    if (!link_.isBusy())
        return true;
    QMessageBox box(QMessageBox::Question, window_.windowTitle(),
                    tr("機器と通信しています。通信を中止して閉じますか？"), QMessageBox::NoButton,
                    &window_);
    box.setObjectName(QStringLiteral("closeDuringLink"));
    QPushButton *stop = box.addButton(tr("通信を中止して閉じる"), QMessageBox::DestructiveRole);
    QPushButton *keep = box.addButton(tr("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == stop;
}

void LinkControls::stopForClosing() {
    link_.cancel();
}

void LinkControls::transfer() {
    QString refusal;
    if (const std::optional<LinkTarget> target = ports_->targetNow(&refusal))
        link_.startTransfer(
            document_.project(), *target,
            checkAction_->isChecked() ? TransferCheck::ReadBack : TransferCheck::None);
    else
        showMessage_(refusal);
}

void LinkControls::readIn() {
    QString refusal;
    if (const std::optional<LinkTarget> target = ports_->targetNow(&refusal))
        link_.startReadIn(*target);
    else
        showMessage_(refusal);
}

void LinkControls::takeContent(const DeviceContent &content) {
    document_.edit(tr("データ読み込み"),
                   [&content](EditableState &state) { applyDeviceContent(state, content); });
}

// What the link says while it talks to the device (the line emptied, then the progress) is shown
// at the next turn of the event loop, once the operation has begun and its first unit or request
// has gone out, and then at most once a frame, the latest only. What it says otherwise (the wait
// after a cancel, the outcome) is shown at once, and what was pending is dropped.
void LinkControls::showLinkMessage(const QString &text) {
    if (link_.state() == LinkState::Working) {
        pendingProgress_ = text;
        if (!progressFrame_.isActive())
            progressFrame_.start(0);
        return;
    }
    progressFrame_.stop();
    pendingProgress_.reset();
    showMessage_(text);
}

void LinkControls::showPendingProgress() {
    if (!pendingProgress_)
        return;
    showMessage_(*std::exchange(pendingProgress_, std::nullopt));
    progressFrame_.start(kProgressFrameMs);
}

// While the device is being talked to (or an operation waits for the quiet after a cancel),
// no second operation and no port change can start; the operation can only be stopped.
void LinkControls::showBusy(bool busy) {
    transferButton_->setEnabled(!busy);
    readInButton_->setEnabled(!busy);
    ports_->setChangeable(!busy);
    cancelAction_->setEnabled(busy);
}

}  // namespace tavimo
