#include "link/port_access.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <vector>

namespace tavimo {

namespace {

struct PortAccess {
    Q_DECLARE_TR_FUNCTIONS(PortAccess)
};

QString permissionText(mode_t mode) {
    QString text = S_ISCHR(mode)   ? QStringLiteral("c")
                   : S_ISDIR(mode) ? QStringLiteral("d")
                                   : QStringLiteral("-");
    const char *letters = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400 >> bit)) ? QLatin1Char(letters[bit]) : QLatin1Char('-');
    return text;
}

QString userNameOf(uid_t uid) {
    const passwd *entry = ::getpwuid(uid);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(uid);
}

QString groupNameOf(gid_t gid) {
    const group *entry = ::getgrgid(gid);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

// Whether the group database counts the user in the group, as a member or by the user's
// primary group.
bool databaseCountsIn(uid_t uid, gid_t gid) {
    const passwd *entry = ::getpwuid(uid);
    if (entry == nullptr)
        return false;
    const QByteArray name(entry->pw_name);
    const gid_t primary = entry->pw_gid;
    int count = 32;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(name.constData(), primary, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(name.constData(), primary, groups.data(), &count) < 0)
            return false;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

bool processHolds(gid_t gid) {
    if (::getegid() == gid)
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, groups.data()) == count)
        return std::find(groups.begin(), groups.end(), gid) != groups.end();
    return false;
}

}  // namespace

DeviceAccess deviceAccess(const QString &path) {
    DeviceAccess access;
    access.path = path;
    access.userName = userNameOf(::geteuid());
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return access;
    access.permissions = permissionText(info.st_mode);
    access.owner = userNameOf(info.st_uid);
    access.group = groupNameOf(info.st_gid);
    access.ownedByUs = info.st_uid == ::geteuid();
    access.groupMayUse = info.st_gid != 0 && (info.st_mode & 0060) == 0060;
    access.userInGroup = databaseCountsIn(::geteuid(), info.st_gid);
    access.processInGroup = processHolds(info.st_gid);
    return access;
}

QString accessDeniedReason(const DeviceAccess &access) {
    // The group is the remedy only when the owner's permissions do not decide and the group
    // may read and write the device.
    if (!access.ownedByUs && access.groupMayUse && !access.processInGroup) {
        if (access.userInGroup)
            return PortAccess::tr(
                       "アクセスが許可されていません。ユーザー %1 はこのデバイスのグループ「%2」に"
                       "入っていますが、今のログインはそれより前に始まっています。"
                       "ログインし直してください")
                .arg(access.userName, access.group);
        return PortAccess::tr(
                   "アクセスが許可されていません。このデバイスはグループ「%1」のものです。"
                   "sudo usermod -aG %1 %2 でユーザーをグループに加えてください"
                   "（次のログインから有効になります）")
            .arg(access.group, access.userName);
    }
    if (access.permissions.isEmpty())
        return PortAccess::tr("アクセスが許可されていません");
    return PortAccess::tr("アクセスが許可されていません（%1 の権限 %2、所有者 %3、グループ %4）")
        .arg(access.path, access.permissions, access.owner, access.group);
}

}  // namespace tavimo
