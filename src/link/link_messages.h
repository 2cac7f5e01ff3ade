#pragma once
// The texts the link operations leave in the message line.

#include <QString>

namespace tavimo {

inline constexpr const char *kTransferredText = "転送しました";
inline constexpr const char *kReadNormalText = "読み込みました";
inline constexpr const char *kReadLifeText = "読みこみました";
inline constexpr const char *kReadFailedText = "読み込みに失敗しました";
inline constexpr const char *kReadingText = "読み込み中…";
inline constexpr const char *kCancelledText = "通信を中止しました";

// The progress of a transfer: units acknowledged out of all units, "転送中… 12/36".
QString transferProgressText(int acknowledged, int units);

// COMn with its device, as messages name a port: "COM3（/dev/ttyUSB0）".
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

}  // namespace tavimo
