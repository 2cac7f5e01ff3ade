#include "link/port_holders.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <set>

namespace tavimo {

namespace {

// The device number of a character device; 0 when path is none.
dev_t deviceNumber(const QByteArray &path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return 0;
    return info.st_rdev;
}

QString programName(const QString &procFolder, long pid) {
    QFile comm(QStringLiteral("%1/%2/comm").arg(procFolder).arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

bool isNumber(const char *text) {
    if (*text == '\0')
        return false;
    for (; *text != '\0'; ++text)
        if (*text < '0' || *text > '9')
            return false;
    return true;
}

// Whether the process pid has a descriptor open on the device.
bool holdsOpen(const QByteArray &fdFolder, dev_t device) {
    DIR *descriptors = ::opendir(fdFolder.constData());
    if (descriptors == nullptr)
        return false;
    bool holds = false;
    while (const dirent *entry = ::readdir(descriptors)) {
        if (!isNumber(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(descriptors), entry->d_name, &info, 0) == 0 &&
            S_ISCHR(info.st_mode) && info.st_rdev == device) {
            holds = true;
            break;
        }
    }
    ::closedir(descriptors);
    return holds;
}

// The process that holds the lock file of the device, as the lock names it; 0 when none lives.
long lockHolder(const QString &devicePath, const QStringList &lockFolders) {
    QString name = devicePath;
    if (name.startsWith(QStringLiteral("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString &folder : lockFolders) {
        QFile lock(folder + QStringLiteral("/LCK..") + name);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        bool ok = false;
        const long pid = QString::fromLatin1(lock.readLine()).trimmed().toLong(&ok);
        if (ok && pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            return pid;
    }
    return 0;
}

}  // namespace

QStringList programsHolding(const QString &devicePath, const QString &procFolder,
                            const QStringList &lockFolders) {
    const dev_t device = deviceNumber(QFile::encodeName(devicePath));
    if (device == 0)
        return {};
    std::set<long> pids;
    const QByteArray proc = QFile::encodeName(procFolder);
    if (DIR *processes = ::opendir(proc.constData())) {
        while (const dirent *entry = ::readdir(processes)) {
            if (isNumber(entry->d_name) && holdsOpen(proc + '/' + entry->d_name + "/fd", device))
                pids.insert(std::atol(entry->d_name));
        }
        ::closedir(processes);
    }
    if (const long pid = lockHolder(devicePath, lockFolders))
        pids.insert(pid);
    pids.erase(static_cast<long>(::getpid()));
    QStringList holders;
    for (const long pid : pids)
        holders << QStringLiteral("%1 (%2)").arg(programName(procFolder, pid)).arg(pid);
    return holders;
}

}  // namespace tavimo
