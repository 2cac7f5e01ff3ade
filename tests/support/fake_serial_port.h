#pragma once
// A serial port for tests: it records what is written, lets a script play the device, and
// delivers each arrival as an event of its own, as a real port does.

#include <QByteArray>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <utility>

#include "link/serial_port.h"

namespace tavimo::test {

class FakeSerialPort final : public SerialPort {
    Q_OBJECT

public:
    using Device = std::function<void(FakeSerialPort &port, const QByteArray &written)>;

    explicit FakeSerialPort(QObject *parent = nullptr) : SerialPort(parent) {}

    QString open(const QString &devicePath) override {
        opened << devicePath;
        isOpen_ = openFailure.isEmpty();
        return openFailure;
    }
    QString write(const QByteArray &bytes) override {
        written += bytes;
        if (device)
            device(*this, bytes);
        return {};
    }
    QByteArray readAll() override { return std::exchange(inbox_, {}); }
    void discardInput() override {
        discarded += inbox_;
        inbox_.clear();
        if (isOpen_ && !discardFailure.isEmpty())
            emit errorOccurred(discardFailure);
    }
    void close() override {
        if (isOpen_ && !closeFailure.isEmpty())
            emit errorOccurred(closeFailure);
        isOpen_ = false;
    }
    bool isOpen() const override { return isOpen_; }

    // The bytes arrive as a later event; a closed port drops them.
    void arrive(const QByteArray &bytes, int ms = 0) {
        QTimer::singleShot(ms, this, [this, bytes] {
            if (!isOpen_)
                return;
            inbox_ += bytes;
            emit readyRead();
        });
    }
    // Each '+'-separated piece arrives as an event of its own, in order.
    void arrivePieces(const QString &pieces) {
        for (const QString &piece : pieces.split(QLatin1Char('+'), Qt::SkipEmptyParts))
            arrive(piece.toLatin1());
    }
    // The open port fails as a later event.
    void breakDown(const QString &reason) {
        QTimer::singleShot(0, this, [this, reason] {
            if (isOpen_)
                emit errorOccurred(reason);
        });
    }

    QString openFailure;     // when not empty, open() fails with this reason
    QString discardFailure;  // when not empty, the open port fails at once as it is emptied
    QString closeFailure;    // when not empty, the open port fails at once as it is closed
    Device device;           // plays the device on every write
    QStringList opened;      // the devices open() was asked for
    QByteArray written;      // every byte written, in order
    QByteArray discarded;    // every byte thrown away unread, in order

private:
    QByteArray inbox_;
    bool isOpen_ = false;
};

// The device on port answers each read-in request "00", once both its characters are
// written, with reply.
inline void replyWith(FakeSerialPort &port, const QByteArray &reply) {
    port.device = [reply](FakeSerialPort &p, const QByteArray &) {
        if (p.written.size() % 2 == 0 && p.written.endsWith("00"))
            p.arrive(reply);
    };
}

}  // namespace tavimo::test
