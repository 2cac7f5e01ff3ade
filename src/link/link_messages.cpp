#include "link/link_messages.h"

namespace tavimo {

QString portLabel(int portNumber, const QString &devicePath) {
    return QStringLiteral("COM%1（%2）").arg(portNumber).arg(devicePath);
}

QString transferProgressText(int acknowledged, int units) {
    return QStringLiteral("転送中… %1/%2").arg(acknowledged).arg(units);
}

QString noDeviceText(int portNumber) {
    return QStringLiteral("COM%1に対応するシリアルポートがありません。").arg(portNumber);
}

QString openFailedText(int portNumber, const QString &devicePath, const QString &reason) {
    return QStringLiteral("%1を開けません：%2。").arg(portLabel(portNumber, devicePath), reason);
}

QString noAcknowledgementText(int portNumber, const QString &devicePath) {
    return QStringLiteral("転送を中止しました：%1の機器から応答がありません。")
        .arg(portLabel(portNumber, devicePath));
}

QString closingAckMissingText(int portNumber, const QString &devicePath) {
    return QStringLiteral("データは%1の機器に届きました。機器からの最後の応答だけがありません。")
        .arg(portLabel(portNumber, devicePath));
}

QString transferBrokenText(int portNumber, const QString &devicePath, const QString &reason) {
    return QStringLiteral("転送を中止しました：%1との通信が切れました（%2）。")
        .arg(portLabel(portNumber, devicePath), reason);
}

QString readInBrokenText(int portNumber, const QString &devicePath, const QString &reason) {
    return QStringLiteral("%1：%2との通信が切れました（%3）。")
        .arg(QString::fromUtf8(kReadFailedText), portLabel(portNumber, devicePath), reason);
}

}  // namespace tavimo
