#include "link/device_link.h"

#include <utility>

#include "link/content_check.h"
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
    setUpTimer(quietTimer_, "quietTimer", limits_.quietAfterCancelMs);
    connect(&ackTimer_, &QTimer::timeout, this, &DeviceLink::onAckTimeout);
    connect(&timer1_, &QTimer::timeout, this, &DeviceLink::onPassEnd);
    connect(&replyTimer_, &QTimer::timeout, this, [this] { judgeReply(true); });
    connect(&settleTimer_, &QTimer::timeout, this, [this] { judgeReply(true); });
    connect(&quietTimer_, &QTimer::timeout, this, &DeviceLink::endQuiet);
    connect(port_.get(), &SerialPort::readyRead, this, &DeviceLink::onReadyRead);
    connect(port_.get(), &SerialPort::errorOccurred, this, &DeviceLink::onPortError);
}

DeviceLink::~DeviceLink() {
    port_->disconnect(this);
    port_->close();
}

bool DeviceLink::isBusy() const {
    return state_ == LinkState::Waiting || state_ == LinkState::Working;
}

const PortResolver &DeviceLink::resolver() const {
    return resolver_;
}

void DeviceLink::startTransfer(const Project &project, int portNumber, TransferCheck check) {
    startTransfer(project, LinkTarget{portNumber, QString()}, check);
}

void DeviceLink::startTransfer(const Project &project, const LinkTarget &target,
                               TransferCheck check) {
    start(Operation::Transfer, target, [this, project, target, check] {
        sent_ = project;
        check_ = check;
        message_ = buildTransfer(project);
        if (!begin(Operation::Transfer, target, !message_.refused()))
            return;
        if (message_.refused()) {
            finish(refusalText(message_.refusal), LinkOutcome::Failed);
            return;
        }
        runTransfer();
    });
}

void DeviceLink::startReadIn(int portNumber) {
    startReadIn(LinkTarget{portNumber, QString()});
}

void DeviceLink::startReadIn(const LinkTarget &target) {
    start(Operation::ReadIn, target, [this, target] {
        if (begin(Operation::ReadIn, target, true))
            runReadIn();
    });
}

void DeviceLink::cancel() {
    if (state_ == LinkState::Waiting) {  // it never talked to the device; the quiet goes on
        waiting_ = nullptr;
        setState(LinkState::Quieting);
        emit messageChanged(linkText(kCancelledText));
        emit ended(LinkOutcome::Cancelled);
        emit busyChanged(false);
        return;
    }
    if (step_ != Step::Idle)
        finish(linkText(kCancelledText), LinkOutcome::Cancelled);
}

// Runs the operation now, or, while the line is kept quiet, once the quiet ends.
void DeviceLink::start(Operation operation, const LinkTarget &target,
                       const std::function<void()> &run) {
    if (isBusy())
        return;
    if (state_ == LinkState::Quieting) {
        waiting_ = run;
        operation_ = operation;
        target_ = target;
        setState(LinkState::Waiting);
        emit busyChanged(true);
        emit messageChanged(quietWaitText());
        return;
    }
    run();
}

// Marks the link busy and empties the message line; with needsPort, resolves and opens the
// port and throws away what waits in it. False when the operation has ended already (no
// device, the port did not open, or it failed at once).
bool DeviceLink::begin(Operation operation, const LinkTarget &target, bool needsPort) {
    const bool announced = isBusy();  // a waiting operation said so when it began to wait
    operation_ = operation;
    step_ = Step::Starting;
    target_ = target;
    setState(LinkState::Working);
    if (!announced)
        emit busyChanged(true);
    emit messageChanged(QString());
    if (!needsPort)
        return true;
    if (target_.path.isEmpty())
        target_.path = resolver_.devicePath(target_.comNumber);
    if (target_.path.isEmpty()) {
        finish(noDeviceText(target_.comNumber), LinkOutcome::Failed);
        return false;
    }
    const QString reason = port_->open(target_.path);
    if (!reason.isEmpty()) {
        finish(openFailedText(target_.comNumber, target_.path, reason), LinkOutcome::Failed);
        return false;
    }
    port_->discardInput();  // a late answer to an earlier operation is no answer to this one
    return step_ != Step::Idle;
}

void DeviceLink::runTransfer() {
    nextUnit_ = 0;
    sendUnit();
    if (step_ != Step::Idle)
        emit messageChanged(transferProgressText(0, static_cast<int>(message_.units.size())));
}

void DeviceLink::runReadIn() {
    emit messageChanged(linkText(kReadingText));
    sendRequest();
}

// After a whole transfer: the same port, asked for what the device now holds.
void DeviceLink::startCheck() {
    operation_ = Operation::Check;
    emit messageChanged(linkText(kCheckingText));
    sendRequest();
}

// Sends the read-in request on a clean line and starts the first pass.
void DeviceLink::sendRequest() {
    step_ = Step::ReadPasses;
    passes_ = 0;
    readings_ = ReplyReadings();
    port_->discardInput();
    if (step_ == Step::Idle || !writeAll(QByteArrayLiteral("00")))
        return;
    timer1_.start();
}

// Ends the operation: idle and timers stopped, then the port closed (idle first, so that an
// error the closing raises finds the operation over); then the content (if any), the message,
// the outcome and the end of busy are announced. A cancel leaves the line quiet for a while.
void DeviceLink::finish(const QString &text, LinkOutcome outcome,
                        const std::optional<DeviceContent> &content) {
    step_ = Step::Idle;
    ackTimer_.stop();
    timer1_.stop();
    replyTimer_.stop();
    settleTimer_.stop();
    port_->close();
    message_ = TransferMessage();
    readings_ = ReplyReadings();
    if (outcome == LinkOutcome::Cancelled) {
        quietTimer_.start();
        setState(LinkState::Quieting);
    } else {
        setState(LinkState::Idle);
    }
    if (content)
        emit contentRead(*content);
    emit messageChanged(text);
    emit ended(outcome);
    emit busyChanged(false);
}

// The line has been quiet long enough: the operation that waited begins now.
void DeviceLink::endQuiet() {
    if (state_ == LinkState::Waiting) {
        const std::function<void()> run = std::exchange(waiting_, nullptr);
        run();
        return;
    }
    if (state_ == LinkState::Quieting)
        setState(LinkState::Idle);
}

void DeviceLink::setState(LinkState state) {
    if (std::exchange(state_, state) != state)
        emit stateChanged(state);
}

// Writes the bytes one character at a time. False when the operation has ended meanwhile.
bool DeviceLink::writeAll(const QByteArray &bytes) {
    for (char c : bytes) {
        const QString reason = port_->write(QByteArray(1, c));
        if (step_ == Step::Idle)
            return false;
        if (!reason.isEmpty()) {
            finish(brokenText(reason), LinkOutcome::Failed);
            return false;
        }
    }
    return true;
}

// Sends the next unit, then waits for its acknowledgement: the limit counts from when the unit
// has gone out, and the device, waiting for the unit, gets it first.
void DeviceLink::sendUnit() {
    const std::string &unit = message_.units[nextUnit_++];
    step_ = Step::AwaitAck;
    if (writeAll(QByteArray::fromStdString(unit)))
        ackTimer_.start();
}

// The acknowledgement of the unit sent last came, in the number of characters given. The next
// unit goes out first; the progress shows while it travels.
void DeviceLink::onAcknowledged(qsizetype characters) {
    const int units = static_cast<int>(message_.units.size());
    const int acknowledged = static_cast<int>(nextUnit_);
    if (acknowledged < units) {
        sendUnit();  // restarts the limit
        if (step_ != Step::Idle)
            emit messageChanged(transferProgressText(acknowledged, units));
        return;
    }
    ackTimer_.stop();
    // The closing acknowledgement may come in the same delivery as the last unit's.
    if (message_.closingAck && characters < 2) {
        step_ = Step::AwaitClosingAck;
        ackTimer_.start();
        emit messageChanged(transferProgressText(acknowledged, units));
        return;
    }
    onTransferDone();
}

void DeviceLink::onTransferDone() {
    if (check_ == TransferCheck::ReadBack)
        startCheck();
    else
        finish(linkText(kTransferredText), LinkOutcome::Succeeded);
}

void DeviceLink::onReadyRead() {
    switch (step_) {
        case Step::AwaitAck:
            // Everything waiting is one acknowledgement, whatever it holds.
            if (const QByteArray ack = port_->readAll(); !ack.isEmpty())
                onAcknowledged(ack.size());
            break;
        case Step::AwaitClosingAck:
            if (!port_->readAll().isEmpty()) {
                ackTimer_.stop();
                onTransferDone();
            }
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
    if (step_ != Step::Idle)
        finish(brokenText(reason), LinkOutcome::Failed);
}

void DeviceLink::onAckTimeout() {
    if (step_ == Step::AwaitAck)
        finish(noAcknowledgementText(target_.comNumber, target_.path), LinkOutcome::Failed);
    else if (step_ == Step::AwaitClosingAck)
        finish(closingAckMissingText(target_.comNumber, target_.path), LinkOutcome::Failed);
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
        finish(readFailedText(), LinkOutcome::Failed);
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
        case ReplyReadings::Verdict::Take:
            takeReply(*judgement.content);
            break;
        case ReplyReadings::Verdict::Fail:
            finish(readFailedText(), LinkOutcome::Failed);
            break;
        case ReplyReadings::Verdict::Wait:
            if (readings_.count() > 1)
                settleTimer_.start();
            break;
    }
}

// A read-in hands the content on; a transfer's check only compares it with what was sent.
void DeviceLink::takeReply(const DeviceContent &content) {
    if (operation_ == Operation::Check) {
        const ContentDifferences differences = compareWithDevice(sent_, content);
        if (differences.any())
            finish(checkDiffersText(differences), LinkOutcome::Failed);
        else
            finish(linkText(kVerifiedText), LinkOutcome::Succeeded);
        return;
    }
    finish(linkText(content.mode == Mode::Life ? kReadLifeText : kReadNormalText),
           LinkOutcome::Succeeded, content);
}

QString DeviceLink::brokenText(const QString &reason) const {
    switch (operation_) {
        case Operation::Transfer:
            return transferBrokenText(target_.comNumber, target_.path, reason);
        case Operation::Check:
            return checkBrokenText(target_.comNumber, target_.path, reason);
        case Operation::ReadIn:
            break;
    }
    return readInBrokenText(target_.comNumber, target_.path, reason);
}

QString DeviceLink::readFailedText() const {
    return linkText(operation_ == Operation::Check ? kCheckReadFailedText : kReadFailedText);
}

}  // namespace tavimo
