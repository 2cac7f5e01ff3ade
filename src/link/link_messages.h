#pragma once
// The texts the link operations leave in the message line. The fixed ones are written as
// designed and shown through linkText, which translates them.

#include <QString>
#include <QtGlobal>

#include "link/content_check.h"
#include "link/transfer_message.h"

namespace tavimo {

inline constexpr const char *kTransferredText = QT_TRANSLATE_NOOP("LinkMessages", "転送しました");
inline constexpr const char *kReadNormalText = QT_TRANSLATE_NOOP("LinkMessages", "読み込みました");
inline constexpr const char *kReadLifeText = QT_TRANSLATE_NOOP("LinkMessages", "読みこみました");
inline constexpr const char *kReadFailedText =
    QT_TRANSLATE_NOOP("LinkMessages", "読み込みに失敗しました");
inline constexpr const char *kReadingText = QT_TRANSLATE_NOOP("LinkMessages", "読み込み中…");
inline constexpr const char *kCancelledText =
    QT_TRANSLATE_NOOP("LinkMessages", "通信を中止しました");
inline constexpr const char *kCheckingText =
    QT_TRANSLATE_NOOP("LinkMessages", "転送しました。読み出して確かめています…");
inline constexpr const char *kVerifiedText =
    QT_TRANSLATE_NOOP("LinkMessages", "転送して確かめました");
inline constexpr const char *kCheckReadFailedText =
    QT_TRANSLATE_NOOP("LinkMessages", "転送しましたが、読み出せなかったので確かめられませんでした");

// One of the fixed texts above, in the user's language.
QString linkText(const char *text);

// Why a transfer sends nothing.
QString refusalText(Refusal refusal);

// The progress of a transfer: units acknowledged out of all units, "転送中… 12/36".
QString transferProgressText(int acknowledged, int units);

// COMn with its device, as messages name a port: "COM3（/dev/ttyUSB0）"; the device alone
// for a port without a COM number (portNumber 0).
QString portLabel(int portNumber, const QString &devicePath);
// No device stands for COMn.
QString noDeviceText(int portNumber);
// COMn could not be opened, for the reason given.
QString openFailedText(int portNumber, const QString &devicePath, const QString &reason);
// The device did not acknowledge in time; the transfer stopped.
QString noAcknowledgementText(int portNumber, const QString &devicePath);
// Every unit was acknowledged, but the device's closing acknowledgement did not come.
QString closingAckMissingText(int portNumber, const QString &devicePath);
// The port failed while the transfer ran.
QString transferBrokenText(int portNumber, const QString &devicePath, const QString &reason);
// The port failed while the read-in ran.
QString readInBrokenText(int portNumber, const QString &devicePath, const QString &reason);
// The port failed while a transfer's check read the device back.
QString checkBrokenText(int portNumber, const QString &devicePath, const QString &reason);
// The device holds other than what was sent: "転送しましたが、読み出した内容が違います（盤面、条件
// 3）".
QString checkDiffersText(const ContentDifferences &differences);
// An operation was started just after a cancel; it waits while the line is kept quiet.
QString quietWaitText();

}  // namespace tavimo
