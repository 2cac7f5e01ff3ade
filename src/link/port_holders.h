#pragma once
// Which other programs hold a serial device: those that have it open, as far as the system
// lets this process see (all of them for the superuser, the user's own otherwise), and those
// that hold its lock file in the shared lock folder, as serial programs do (this editor too).

#include <QList>
#include <QString>
#include <QStringList>

namespace tavimo {

// The programs other than this one that hold the device at devicePath, each as
// "ModemManager (812)"; empty when none is seen. procFolder and lockFolders are the system's
// unless given.
QStringList programsHolding(const QString &devicePath,
                            const QString &procFolder = QStringLiteral("/proc"),
                            const QStringList &lockFolders = {QStringLiteral("/var/lock"),
                                                              QStringLiteral("/run/lock")});

// The same for several devices at once, in their order, with one look at the processes.
QList<QStringList> programsHoldingEach(
    const QStringList &devicePaths, const QString &procFolder = QStringLiteral("/proc"),
    const QStringList &lockFolders = {QStringLiteral("/var/lock"), QStringLiteral("/run/lock")});

}  // namespace tavimo
