#pragma once
// The serial port as the link operations use it: open a device at 9600 baud, 8 data bits, no
// parity, 1 stop bit, no flow control; write; read what has arrived or throw it away; close.
// Arrivals and failures of an open port are announced by signals.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace tavimo {

class SerialPort : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~SerialPort() override = default;

    // Opens the device (a path such as /dev/ttyUSB0); an empty text on success, else the reason.
    virtual QString open(const QString &devicePath) = 0;
    // Queues the bytes for sending, in order; an empty text on success, else the reason.
    virtual QString write(const QByteArray &bytes) = 0;
    // Every byte received and not yet read, in arrival order; they are then gone.
    virtual QByteArray readAll() = 0;
    // Throws away every byte received and not yet read, the system's buffers included.
    virtual void discardInput() = 0;
    // Closes the port; nothing happens when it is closed already.
    virtual void close() = 0;
    // True exactly while the port is open.
    virtual bool isOpen() const = 0;

signals:
    // New bytes wait to be read.
    void readyRead();
    // The open port failed (the device vanished, a read or write failed); the reason in words.
    void errorOccurred(const QString &reason);
};

}  // namespace tavimo
