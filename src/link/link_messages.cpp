#include "link/link_messages.h"

#include <QCoreApplication>
#include <QStringList>

namespace tavimo {

namespace {

struct LinkMessages {
    Q_DECLARE_TR_FUNCTIONS(LinkMessages)
};

}  // namespace

QString linkText(const char *text) {
    return LinkMessages::tr(text);
}

QString refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::NoCondition:
            return LinkMessages::tr("条件を１つ以上設定してください。");
        case Refusal::HighPages:
            return LinkMessages::tr(
                "10ページ目以降の条件は機器に送れません。条件は1〜9ページに収めてください。");
        case Refusal::None:
            break;
    }
    return {};
}

QString portLabel(int portNumber, const QString &devicePath) {
    if (portNumber == 0)
        return devicePath;
    return LinkMessages::tr("COM%1（%2）").arg(portNumber).arg(devicePath);
}

QString transferProgressText(int acknowledged, int units) {
    return LinkMessages::tr("転送中… %1/%2").arg(acknowledged).arg(units);
}

QString noDeviceText(int portNumber) {
    return LinkMessages::tr("COM%1に対応するシリアルポートがありません。").arg(portNumber);
}

QString openFailedText(int portNumber, const QString &devicePath, const QString &reason) {
    return LinkMessages::tr("%1を開けません：%2。").arg(portLabel(portNumber, devicePath), reason);
}

QString noAcknowledgementText(int portNumber, const QString &devicePath) {
    return LinkMessages::tr("転送を中止しました：%1の機器から応答がありません。")
        .arg(portLabel(portNumber, devicePath));
}

QString closingAckMissingText(int portNumber, const QString &devicePath) {
    return LinkMessages::tr("データは%1の機器に届きました。機器からの最後の応答だけがありません。")
        .arg(portLabel(portNumber, devicePath));
}

QString transferBrokenText(int portNumber, const QString &devicePath, const QString &reason) {
    return LinkMessages::tr("転送を中止しました：%1との通信が切れました（%2）。")
        .arg(portLabel(portNumber, devicePath), reason);
}

QString readInBrokenText(int portNumber, const QString &devicePath, const QString &reason) {
    return LinkMessages::tr("%1：%2との通信が切れました（%3）。")
        .arg(linkText(kReadFailedText), portLabel(portNumber, devicePath), reason);
}

QString checkBrokenText(int portNumber, const QString &devicePath, const QString &reason) {
    return LinkMessages::tr("転送しましたが、確かめる途中で%1との通信が切れました（%2）。")
        .arg(portLabel(portNumber, devicePath), reason);
}

QString checkDiffersText(const ContentDifferences &differences) {
    QStringList parts;
    if (differences.mode)
        parts << LinkMessages::tr("モード");
    if (differences.board)
        parts << LinkMessages::tr("盤面");
    if (differences.conditionCount)
        parts << LinkMessages::tr("条件の数");
    for (const int page : differences.pages)
        parts << LinkMessages::tr("条件 %1").arg(page);
    return LinkMessages::tr("転送しましたが、読み出した内容が違います（%1）")
        .arg(parts.join(LinkMessages::tr("、")));
}

QString quietWaitText() {
    return LinkMessages::tr("通信を中止した直後なので、機器が落ち着くのを待っています…");
}

}  // namespace tavimo
