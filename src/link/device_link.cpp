#include "link/device_link.h"

#include <utility>

#include "link/link_messages.h"
#include "link/qt_serial_port.h"

namespace tavimo {

namespace {

void setUpTimer(QTimer &timer, const char *name, int ms) {
    timer.setObjectName(QString::fromLatin1(name));
    timer.setSingleShot(true);
    timer.setInterval(ms);
}

}  // namespace

DeviceLink::DeviceLink(QObject *parent)
    : DeviceLink([] { return std::make_unique<QtSerialPort>(); }, PortResolver(), LinkLimits(),
                 parent) {}

DeviceLink::DeviceLink(const PortFactory &makePort, PortResolver resolver, LinkLimits limits,
                       QObject *parent)
    : QObject(parent), port_(makePort()), resolver_(std::move(resolver)), limits_(limits) {
    setUpTimer(ackTimer_, "ackTimer", limits_.ackTimeoutMs);
    setUpTimer(timer1_, "Timer1", limits_.passMs);
    setUpTimer(replyTimer_, "replyTimer", limits_.replyLimitMs);
    connect(&ackTimer_, &QTimer::timeout, this, &DeviceLink::onAckTimeout);
    connect(&timer1_, &QTimer::timeout, this, &DeviceLink::onPassEnd);
    connect(&replyTimer_, &QTimer::timeout, this,
            [this] { finish(QString::fromUtf8(kReadFailedText)); });
    connect(port_.get(), &SerialPort::readyRead, this, &DeviceLink::onReadyRead);
    connect(port_.get(), &SerialPort::errorOccurred, this, &DeviceLink::onPortError);
}

DeviceLink::~DeviceLink() {
    port_->disconnect(this);
    port_->close();
}

bool DeviceLink::isBusy() const {
    return step_ != Step::Idle;
}

const PortResolver &DeviceLink::resolver() const {
    return resolver_;
}

void DeviceLink::startTransfer(const Project &project, int portNumber) {
    if (isBusy())
        return;
    message_ = buildTransfer(project);
    if (!begin(Operation::Transfer, portNumber, !message_.refused()))
        return;
    if (message_.refused()) {
        finish(QString::fromStdString(message_.refusal));
        return;
    }
    nextUnit_ = 0;
    closingAckPending_ = message_.closingAck;
    sendUnit();
}

void DeviceLink::startReadIn(int portNumber) {
    if (isBusy())
        return;
    if (!begin(Operation::ReadIn, portNumber, true))
        return;
    step_ = Step::ReadPasses;
    passes_ = 0;
    reply_.clear();
    if (!writeAll(QByteArrayLiteral("00")))  // the request
        return;
    timer1_.start();
}

// Marks the link busy and empties the message line; with needsPort, resolves and opens the
// port. False when the operation has ended already (no device, or the port did not open).
bool DeviceLink::begin(Operation operation, int portNumber, bool needsPort) {
    operation_ = operation;
    step_ = Step::Starting;
    portNumber_ = portNumber;
    devicePath_.clear();
    emit busyChanged(true);
    emit messageChanged(QString());
    if (!needsPort)
        return true;
    devicePath_ = resolver_.devicePath(portNumber);
    if (devicePath_.isEmpty()) {
        finish(noDeviceText(portNumber));
        return false;
    }
    port_->close();
    const QString reason = port_->open(devicePath_);
    if (!reason.isEmpty()) {
        finish(openFailedText(portNumber, devicePath_, reason));
        return false;
    }
    return true;
}

// Ends the operation: timers stopped, port closed, idle; then the content (if any), the
// message and the end of busy are announced.
void DeviceLink::finish(const QString &text, const std::optional<DeviceContent> &content) {
    ackTimer_.stop();
    timer1_.stop();
    replyTimer_.stop();
    port_->close();
    step_ = Step::Idle;
    message_ = TransferMessage();
    reply_.clear();
    if (content)
        emit contentRead(*content);
    emit messageChanged(text);
    emit busyChanged(false);
}

// Writes the bytes one character at a time. False when the operation has ended meanwhile.
bool DeviceLink::writeAll(const QByteArray &bytes) {
    for (char c : bytes) {
        const QString reason = port_->write(QByteArray(1, c));
        if (step_ == Step::Idle)
            return false;
        if (!reason.isEmpty()) {
            finish(brokenText(reason));
            return false;
        }
    }
    return true;
}

void DeviceLink::sendUnit() {
    const std::string &unit = message_.units[nextUnit_++];
    step_ = Step::AwaitAck;
    ackTimer_.start();
    writeAll(QByteArray::fromStdString(unit));
}

void DeviceLink::onAcknowledged() {
    ackTimer_.stop();
    if (nextUnit_ < message_.units.size()) {
        sendUnit();
    } else if (closingAckPending_) {
        closingAckPending_ = false;
        ackTimer_.start();
    } else {
        finish(QString::fromUtf8(kTransferredText));
    }
}

void DeviceLink::onReadyRead() {
    switch (step_) {
        case Step::AwaitAck:
            // Everything waiting is one acknowledgement, whatever it holds.
            if (!port_->readAll().isEmpty())
                onAcknowledged();
            break;
        case Step::ReadReply:
            reply_ += port_->readAll();
            checkReply();
            break;
        case Step::ReadPasses:  // read at the end of the pass
        case Step::Starting:
        case Step::Idle:
            break;
    }
}

void DeviceLink::onPortError(const QString &reason) {
    if (isBusy())
        finish(brokenText(reason));
}

void DeviceLink::onAckTimeout() {
    if (step_ == Step::AwaitAck)
        finish(noAcknowledgementText(portNumber_, devicePath_));
}

void DeviceLink::onPassEnd() {
    if (step_ != Step::ReadPasses)
        return;
    const QByteArray chunk = port_->readAll();
    ++passes_;
    if (chunk.isEmpty() || chunk == "*" || (chunk.size() == 1 && passes_ >= limits_.maxPasses)) {
        finish(QString::fromUtf8(kReadFailedText));
        return;
    }
    if (chunk.size() == 1) {  // a stray character: dropped, and another pass
        timer1_.start();
        return;
    }
    reply_ = chunk;
    step_ = Step::ReadReply;
    replyTimer_.start();
    checkReply();
}

// Takes the reply once it is whole; fails at once when its head or content breaks the layout.
void DeviceLink::checkReply() {
    const std::string_view text(reply_.constData(), static_cast<std::size_t>(reply_.size()));
    if (text.size() < kReplyHeadLength)
        return;
    const std::optional<std::size_t> length = expectedReplyLength(text);
    if (length && text.size() < *length)
        return;
    const std::optional<DeviceContent> content = decodeReply(text);
    if (!content) {
        finish(QString::fromUtf8(kReadFailedText));
        return;
    }
    const Mode mode = content->mode;
    finish(QString::fromUtf8(mode == Mode::Life ? kReadLifeText : kReadNormalText), content);
}

QString DeviceLink::brokenText(const QString &reason) const {
    return operation_ == Operation::Transfer ? transferBrokenText(portNumber_, devicePath_, reason)
                                             : readInBrokenText(portNumber_, devicePath_, reason);
}

}  // namespace tavimo
