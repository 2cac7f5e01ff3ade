#include "link/qt_serial_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFile>

#include "link/port_access.h"

namespace tavimo {

namespace {

struct SerialPortTexts {
    Q_DECLARE_TR_FUNCTIONS(SerialPortTexts)
};

QString failureReason(QSerialPort::SerialPortError error, const QString &systemText) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return SerialPortTexts::tr("デバイスが見つかりません");
        case QSerialPort::ResourceError:
            return SerialPortTexts::tr("デバイスが取り外されたか、応答しなくなりました");
        case QSerialPort::WriteError:  // the system's text may be stale here; say it plainly
            return SerialPortTexts::tr("送信できませんでした");
        case QSerialPort::ReadError:
            return SerialPortTexts::tr("受信できませんでした");
        default:
            return SerialPortTexts::tr("通信に失敗しました（%1）").arg(systemText);
    }
}

// The reason of a failed open in the user's words, for the device at the path.
QString openFailureReason(QSerialPort::SerialPortError error, const QString &devicePath,
                          const QString &systemText) {
    if (error == QSerialPort::PermissionError) {
        // Qt says the same of a port locked by another program; the file's permissions tell.
        const QByteArray path = QFile::encodeName(devicePath);
        if (::access(path.constData(), F_OK) == 0 &&
            ::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) != 0)
            return accessDeniedReason(deviceAccess(devicePath));
        return SerialPortTexts::tr("ほかのプログラムが使用中です");
    }
    if (error == QSerialPort::DeviceNotFoundError)
        return SerialPortTexts::tr("デバイスが見つかりません");
    return SerialPortTexts::tr("予期しないエラーです（%1）").arg(systemText);
}

}  // namespace

QtSerialPort::QtSerialPort(QObject *parent) : SerialPort(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

QString QtSerialPort::open(const QString &devicePath) {
    close();
    port_.setPortName(devicePath);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (port_.open(QIODevice::ReadWrite))
        return {};
    const QString reason = openFailureReason(port_.error(), devicePath, port_.errorString());
    port_.clearError();
    return reason;
}

// The device is waiting for these bytes now. They go straight to the system while nothing
// waits in the port's own queue: through the queue, the port would send them only on its next
// turn of the event loop, or (when flushed) after switching its write notifier on, which wakes
// the event loop, and off again on the next turn. What the system does not take at once (its
// queue is full) goes through the port's queue.
QString QtSerialPort::write(const QByteArray &bytes) {
    qsizetype sent = 0;
    if (port_.isOpen() && port_.bytesToWrite() == 0) {
        const ssize_t count =
            ::write(port_.handle(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return failureReason(errno == EIO || errno == ENXIO || errno == ENODEV
                                     ? QSerialPort::ResourceError
                                     : QSerialPort::WriteError,
                                 QString::fromLocal8Bit(std::strerror(errno)));
        sent = count > 0 ? count : 0;
    }
    if (sent == bytes.size())
        return {};
    if (port_.write(bytes.constData() + sent, bytes.size() - sent) != bytes.size() - sent)
        return failureReason(QSerialPort::WriteError, port_.errorString());
    port_.flush();
    return {};
}

QByteArray QtSerialPort::readAll() {
    return port_.readAll();
}

void QtSerialPort::discardInput() {
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

void QtSerialPort::close() {
    if (port_.isOpen())
        port_.close();
    port_.clearError();
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    // Failures of open() are returned by open(); waits are never used, so no timeouts come.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError || !port_.isOpen())
        return;
    emit errorOccurred(failureReason(error, port_.errorString()));
}

}  // namespace tavimo
