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
    setUpTimer(settleTimer_, "settleTimer", limits_.passMs);
    connect(&ackTimer_, &QTimer::timeout, this, &DeviceLink::onAckTimeout);
    connect(&timer1_, &QTimer::timeout, this, &DeviceLink::onPassEnd);
    connect(&replyTimer_, &QTimer::timeout, this, [this] { judgeReply(true); });
    connect(&settleTimer_, &QTimer::timeout, this, [this] { judgeReply(true); });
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
        finish(refusalText(message_.refusal));
        return;
    }
    nextUnit_ = 0;
    sendUnit();
    if (isBusy())
        emit messageChanged(transferProgressText(0, static_cast<int>(message_.units.size())));
}

void DeviceLink::startReadIn(int portNumber) {
    if (isBusy())
        return;
    if (!begin(Operation::ReadIn, portNumber, true))
        return;
    step_ = Step::ReadPasses;
    passes_ = 0;
    readings_ = ReplyReadings();
    emit messageChanged(linkText(kReadingText));
    if (!writeAll(QByteArrayLiteral("00")))  // the request
        return;
    timer1_.start();
}

void DeviceLink::cancel() {
    if (isBusy())
        finish(linkText(kCancelledText));
}

// Marks the link busy and empties the message line; with needsPort, resolves and opens the
// port and throws away what waits in it. False when the operation has ended already (no
// device, the port did not open, or it failed at once).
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
    const QString reason = port_->open(devicePath_);
    if (!reason.isEmpty()) {
        finish(openFailedText(portNumber, devicePath_, reason));
        return false;
    }
    port_->discardInput();  // a late answer to an earlier operation is no answer to this one
    return isBusy();
}

// Ends the operation: idle and timers stopped, then the port closed (idle first, so that an
// error the closing raises finds the operation over); then the content (if any), the message
// and the end of busy are announced.
void DeviceLink::finish(const QString &text, const std::optional<DeviceContent> &content) {
    step_ = Step::Idle;
    ackTimer_.stop();
    timer1_.stop();
    replyTimer_.stop();
    settleTimer_.stop();
    port_->close();
    message_ = TransferMessage();
    readings_ = ReplyReadings();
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

// The acknowledgement of the unit sent last came, in the number of characters given. The next
// unit goes out first; the progress shows while it travels.
void DeviceLink::onAcknowledged(qsizetype characters) {
    ackTimer_.stop();
    const int units = static_cast<int>(message_.units.size());
    const int acknowledged = static_cast<int>(nextUnit_);
    if (acknowledged < units) {
        sendUnit();
        if (isBusy())
            emit messageChanged(transferProgressText(acknowledged, units));
        return;
    }
    // The closing acknowledgement may come in the same delivery as the last unit's.
    if (message_.closingAck && characters < 2) {
        step_ = Step::AwaitClosingAck;
        ackTimer_.start();
        emit messageChanged(transferProgressText(acknowledged, units));
        return;
    }
    finish(linkText(kTransferredText));
}

void DeviceLink::onReadyRead() {
    switch (step_) {
        case Step::AwaitAck:
            // Everything waiting is one acknowledgement, whatever it holds.
            if (const QByteArray ack = port_->readAll(); !ack.isEmpty())
                onAcknowledged(ack.size());
            break;
        case Step::AwaitClosingAck:
            if (!port_->readAll().isEmpty())
                finish(linkText(kTransferredText));
            break;
        case Step::ReadReply: {
            const QByteArray more = port_->readAll();
            readings_.append(
                std::string_view(more.constData(), static_cast<std::size_t>(more.size())));
            judgeReply(false);
            break;
        }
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
    else if (step_ == Step::AwaitClosingAck)
        finish(closingAckMissingText(portNumber_, devicePath_));
}

// Reads what the pass brought. Nothing, or a lone "*", fails the read-in. A lone other
// character may be a stray or the first of the reply: it is held, and another pass follows.
// Two or more characters begin the reply, which is then read as it comes.
void DeviceLink::onPassEnd() {
    if (step_ != Step::ReadPasses)
        return;
    const QByteArray chunk = port_->readAll();
    ++passes_;
    if (chunk.isEmpty() || chunk == "*" || (chunk.size() == 1 && passes_ >= limits_.maxPasses)) {
        finish(linkText(kReadFailedText));
        return;
    }
    if (chunk.size() == 1) {
        readings_.holdLoneCharacter(chunk.front());
        timer1_.start();
        return;
    }
    readings_.append(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
    step_ = Step::ReadReply;
    replyTimer_.start();
    judgeReply(false);
}

// Takes the reply once it is certain; fails when no reading fits or none is certain. While
// several readings are weighed, a quiet line for one pass settles which one is right.
void DeviceLink::judgeReply(bool settled) {
    if (step_ != Step::ReadReply)
        return;
    const ReplyReadings::Judgement judgement = readings_.judge(settled);
    switch (judgement.verdict) {
        case ReplyReadings::Verdict::Take: {
            const Mode mode = judgement.content->mode;
            finish(linkText(mode == Mode::Life ? kReadLifeText : kReadNormalText),
                   judgement.content);
            break;
        }
        case ReplyReadings::Verdict::Fail:
            finish(linkText(kReadFailedText));
            break;
        case ReplyReadings::Verdict::Wait:
            if (readings_.count() > 1)
                settleTimer_.start();
            break;
    }
}

QString DeviceLink::brokenText(const QString &reason) const {
    return operation_ == Operation::Transfer ? transferBrokenText(portNumber_, devicePath_, reason)
                                             : readInBrokenText(portNumber_, devicePath_, reason);
}

}  // namespace tavimo
