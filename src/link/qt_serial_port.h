#pragma once
// The serial port on the system's serial devices.

#include <QSerialPort>

#include "link/serial_port.h"

namespace tavimo {

class QtSerialPort final : public SerialPort {
    Q_OBJECT

public:
    explicit QtSerialPort(QObject *parent = nullptr);

    // Opens the device at 9600 8N1; on failure the reason, with a hint when access is denied.
    QString open(const QString &devicePath) override;
    // Hands the bytes to the system at once; the reason when the port refuses them.
    QString write(const QByteArray &bytes) override;
    // All bytes received so far.
    QByteArray readAll() override;
    // Empties the port's buffer and the system's input queue.
    void discardInput() override;
    // Closes the port.
    void close() override;
    // True while open.
    bool isOpen() const override;

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
};

}  // namespace tavimo
