#pragma once
// The two link operations, transfer and read-in, each an event-driven run on the serial
// port's signals and timers: the window stays responsive, every wait has a limit, the user
// can stop an operation at any time, and the port is closed when an operation ends, whichever
// way it ends. Each operation starts on a clean line: what waits in the port is thrown away.
//
//   startTransfer   sends a project; with TransferCheck::ReadBack it then reads the device
//                   back and compares what it holds with what was sent
//   startReadIn     fetches the device's content (contentRead)
//   cancel          stops at once; the line is then kept quiet for a while, so that the device
//                   drops what it half received, and an operation started meanwhile waits
//
// Several links may work side by side on one event loop, one port each.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "link/port_resolver.h"
#include "link/read_in_reply.h"
#include "link/reply_readings.h"
#include "link/serial_port.h"
#include "link/transfer_message.h"

namespace tavimo {

// How long the link waits for the device.
struct LinkLimits {
    int ackTimeoutMs = 3000;  // for each acknowledgement of the transfer
    int passMs = 100;         // one pass of the read-in; also the quiet time that settles a reply
    int maxPasses = 30;       // passes that may bring a lone stray character before giving up
    int replyLimitMs = 2000;  // for the rest of a reply once it has begun
    // After a cancel: the device drops a message left half-received once the line has been
    // quiet for a second; this is that second and a margin.
    int quietAfterCancelMs = 1200;
};

// The port an operation talks to: its device and, when it has one, its COM number.
struct LinkTarget {
    int comNumber = 0;  // 0: known by its device path alone
    QString path;       // empty: COM comNumber, resolved when the operation starts

    friend bool operator==(const LinkTarget &, const LinkTarget &) = default;
};

// What a transfer does once the device has acknowledged everything.
enum class TransferCheck {
    None,      // ends with "転送しました"
    ReadBack,  // reads the device back and compares mode, board and the conditions in use
};

// Where the link stands.
enum class LinkState {
    Idle,      // ready
    Quieting,  // after a cancel, the line is kept quiet; an operation started now waits
    Waiting,   // an operation was started while quieting; it begins when the quiet ends
    Working,   // an operation talks to the device
};

// How an operation ended.
enum class LinkOutcome { Succeeded, Failed, Cancelled };

using PortFactory = std::function<std::unique_ptr<SerialPort>()>;

class DeviceLink : public QObject {
    Q_OBJECT

public:
    // Works on the system's serial ports, COM numbers mapped by PortResolver's rule.
    explicit DeviceLink(QObject *parent = nullptr);
    // Works on the port that makePort gives, with the resolver and limits given.
    DeviceLink(const PortFactory &makePort, PortResolver resolver, LinkLimits limits,
               QObject *parent = nullptr);
    ~DeviceLink() override;

    // Sends the project as it is now on COM portNumber. Ignored while busy.
    void startTransfer(const Project &project, int portNumber,
                       TransferCheck check = TransferCheck::None);
    // Sends the project as it is now to the target. Ignored while busy.
    void startTransfer(const Project &project, const LinkTarget &target,
                       TransferCheck check = TransferCheck::None);
    // Fetches the device's content on COM portNumber. Ignored while busy.
    void startReadIn(int portNumber);
    // Fetches the device's content from the target. Ignored while busy.
    void startReadIn(const LinkTarget &target);
    // Stops the operation under way, or the one waiting, at once and without waiting for
    // anything: port closed, nothing read is handed on, the message says so, and ended comes
    // before this returns. The line is then kept quiet. Nothing happens while idle.
    void cancel();
    // True while an operation runs or waits to begin.
    bool isBusy() const;
    LinkState state() const { return state_; }
    // The mapping of COM numbers to devices, for the port menu.
    const PortResolver &resolver() const;

signals:
    // An operation started or began waiting (true), or ended (false).
    void busyChanged(bool busy);
    void stateChanged(tavimo::LinkState state);
    // The message line: "" when an operation starts, then its progress ("転送中… 3/12",
    // "読み込み中…"), then its outcome when it ends.
    void messageChanged(const QString &text);
    // A whole and valid reply was read; comes just before the final message. A transfer's
    // check reads one too, but hands nothing on: the project is not the device's to change.
    void contentRead(const tavimo::DeviceContent &content);
    // The operation has ended, after its final message and before busyChanged(false).
    void ended(tavimo::LinkOutcome outcome);

private:
    enum class Operation { Transfer, ReadIn, Check };
    enum class Step { Idle, Starting, AwaitAck, AwaitClosingAck, ReadPasses, ReadReply };

    void start(Operation operation, const LinkTarget &target, const std::function<void()> &run);
    bool begin(Operation operation, const LinkTarget &target, bool needsPort);
    void runTransfer();
    void runReadIn();
    void startCheck();
    void sendRequest();
    void finish(const QString &text, LinkOutcome outcome,
                const std::optional<DeviceContent> &content = std::nullopt);
    void endQuiet();
    void setState(LinkState state);
    bool writeAll(const QByteArray &bytes);
    void sendUnit();
    void onAcknowledged(qsizetype characters);
    void onTransferDone();
    void onReadyRead();
    void onPortError(const QString &reason);
    void onAckTimeout();
    void onPassEnd();
    void judgeReply(bool settled);
    void takeReply(const DeviceContent &content);
    QString brokenText(const QString &reason) const;
    QString readFailedText() const;

    std::unique_ptr<SerialPort> port_;
    PortResolver resolver_;
    LinkLimits limits_;
    QTimer ackTimer_{this};
    QTimer timer1_{this};       // the link timer: one read-in pass
    QTimer replyTimer_{this};   // the limit for the rest of a reply
    QTimer settleTimer_{this};  // a quiet line after the last character settles a reply
    QTimer quietTimer_{this};   // the quiet after a cancel
    LinkState state_ = LinkState::Idle;
    std::function<void()> waiting_;  // the operation that begins when the quiet ends
    Operation operation_ = Operation::Transfer;
    Step step_ = Step::Idle;
    LinkTarget target_;
    Project sent_;  // what the transfer sent, for its check
    TransferCheck check_ = TransferCheck::None;
    TransferMessage message_;
    std::size_t nextUnit_ = 0;
    int passes_ = 0;
    ReplyReadings readings_;
};

}  // namespace tavimo

Q_DECLARE_METATYPE(tavimo::DeviceContent)
