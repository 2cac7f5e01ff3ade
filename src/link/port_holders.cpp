#include "link/port_holders.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <vector>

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

// Adds to found[i] the process pid when it has a descriptor open on devices[i].
void lookAtDescriptors(const QByteArray &fdFolder, long pid, const std::vector<dev_t> &devices,
                       std::vector<std::set<long>> &found) {
    DIR *descriptors = ::opendir(fdFolder.constData());
    if (descriptors == nullptr)
        return;
    while (const dirent *entry = ::readdir(descriptors)) {
        struct stat info {};
        if (!isNumber(entry->d_name) ||
            ::fstatat(::dirfd(descriptors), entry->d_name, &info, 0) != 0 || !S_ISCHR(info.st_mode))
            continue;
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (devices[i] != 0 && info.st_rdev == devices[i])
                found[i].insert(pid);
    }
    ::closedir(descriptors);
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
    return programsHoldingEach({devicePath}, procFolder, lockFolders).constFirst();
}

QList<QStringList> programsHoldingEach(const QStringList &devicePaths, const QString &procFolder,
                                       const QStringList &lockFolders) {
    std::vector<dev_t> devices;
    for (const QString &path : devicePaths)
        devices.push_back(deviceNumber(QFile::encodeName(path)));
    std::vector<std::set<long>> found(devices.size());
    const QByteArray proc = QFile::encodeName(procFolder);
    const bool anyDevice = std::any_of(devices.begin(), devices.end(), [](dev_t d) { return d; });
    if (DIR *processes = anyDevice ? ::opendir(proc.constData()) : nullptr) {
        while (const dirent *entry = ::readdir(processes))
            if (isNumber(entry->d_name))
                lookAtDescriptors(proc + '/' + entry->d_name + "/fd", std::atol(entry->d_name),
                                  devices, found);
        ::closedir(processes);
    }
    QList<QStringList> holders;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i] != 0)
            if (const long pid = lockHolder(devicePaths[static_cast<qsizetype>(i)], lockFolders))
                found[i].insert(pid);
        found[i].erase(static_cast<long>(::getpid()));
        QStringList names;
        for (const long pid : found[i])
            names << QStringLiteral("%1 (%2)").arg(programName(procFolder, pid)).arg(pid);
        holders << names;
    }
    return holders;
}

}  // namespace tavimo
