#pragma once
// The two link operations, transfer and read-in, each an event-driven run on the serial
// port's signals and timers: the window stays responsive, every wait has a limit, the user
// can stop an operation at any time, and the port is closed when an operation ends, whichever
// way it ends. Each operation starts on a clean line: what waits in the port is thrown away.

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
};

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
    void startTransfer(const Project &project, int portNumber);
    // Fetches the device's content on COM portNumber. Ignored while busy.
    void startReadIn(int portNumber);
    // Stops the operation under way at once: port closed, nothing read is handed on, and the
    // message says so. Nothing happens while idle.
    void cancel();
    // True while an operation runs.
    bool isBusy() const;
    // The mapping of COM numbers to devices, for the port menu.
    const PortResolver &resolver() const;

signals:
    // An operation started (true) or ended (false).
    void busyChanged(bool busy);
    // The message line: "" when an operation starts, then its progress ("転送中… 3/12",
    // "読み込み中…"), then its outcome when it ends.
    void messageChanged(const QString &text);
    // A whole and valid reply was read; comes just before the final message.
    void contentRead(const tavimo::DeviceContent &content);

private:
    enum class Operation { Transfer, ReadIn };
    enum class Step { Idle, Starting, AwaitAck, AwaitClosingAck, ReadPasses, ReadReply };

    bool begin(Operation operation, int portNumber, bool needsPort);
    void finish(const QString &text, const std::optional<DeviceContent> &content = std::nullopt);
    bool writeAll(const QByteArray &bytes);
    void sendUnit();
    void onAcknowledged(qsizetype characters);
    void onReadyRead();
    void onPortError(const QString &reason);
    void onAckTimeout();
    void onPassEnd();
    void judgeReply(bool settled);
    QString brokenText(const QString &reason) const;

    std::unique_ptr<SerialPort> port_;
    PortResolver resolver_;
    LinkLimits limits_;
    QTimer ackTimer_{this};
    QTimer timer1_{this};       // the link timer: one read-in pass
    QTimer replyTimer_{this};   // the limit for the rest of a reply
    QTimer settleTimer_{this};  // a quiet line after the last character settles a reply
    Operation operation_ = Operation::Transfer;
    Step step_ = Step::Idle;
    int portNumber_ = 1;
    QString devicePath_;
    TransferMessage message_;
    std::size_t nextUnit_ = 0;
    int passes_ = 0;
    ReplyReadings readings_;
};

}  // namespace tavimo

Q_DECLARE_METATYPE(tavimo::DeviceContent)
