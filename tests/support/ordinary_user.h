#pragma once
// Runs an operation in a child process, for tests of what the system denies to another
// process or to an ordinary user. The superuser is denied nothing, so when the tests run as
// root, runAsOrdinaryUser's child first gives up its privileges for those of "nobody";
// otherwise it runs as the test's own user. The answer comes back through a pipe.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <functional>
#include <optional>

namespace tavimo::test {

// Lets every user enter the folder and read what it lists, so that an ordinary user can reach
// a fixture made in a folder that only its maker may enter. True on success.
inline bool openFolderToAll(const QString &folder) {
    return ::chmod(QFile::encodeName(folder).constData(), 0755) == 0;
}

// The answer of operation, run in a child process once prepare (when given) has succeeded;
// nullopt (with a warning saying why) when prepare failed or the child did not finish.
inline std::optional<QByteArray> runInChildProcess(const std::function<QByteArray()> &operation,
                                                   const std::function<bool()> &prepare = {}) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (prepare && !prepare())
            ::_exit(3);
        const QByteArray answer = operation();
        for (qsizetype at = 0; at < answer.size();) {
            const ssize_t written =
                ::write(ends[1], answer.constData() + at, std::size_t(answer.size() - at));
            if (written <= 0)
                ::_exit(5);
            at += written;
        }
        ::_exit(0);  // no exit handlers: the parent's objects belong to the parent
    }
    ::close(ends[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t count; (count = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            answer.append(buffer, count);
        else if (errno != EINTR)
            break;
    }
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        qWarning("runInChildProcess: the child did not finish (status %d)", status);
        return std::nullopt;
    }
    return answer;
}

// The answer of operation, run in a child process as an ordinary user; nullopt (with a warning
// saying why) when the child could not become one or did not finish. When the tests run as
// root, the child is "nobody", in primaryGroup when one is given (instead of nobody's own): a
// process of a login that began before the user joined a group, say. Otherwise the child runs
// as the test's own user, in its own groups.
inline std::optional<QByteArray> runAsOrdinaryUser(const std::function<QByteArray()> &operation,
                                                   std::optional<gid_t> primaryGroup = {}) {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        if (nobody == nullptr) {
            qWarning("runAsOrdinaryUser: the system has no user \"nobody\"");
            return std::nullopt;
        }
        uid = nobody->pw_uid;
        gid = primaryGroup.value_or(nobody->pw_gid);
    }
    return runInChildProcess(operation, [uid, gid] {
        // Groups first, then the user: once the user is given up, the rest can no longer be.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            return false;
        return ::geteuid() != 0 && ::getuid() != 0;
    });
}

}  // namespace tavimo::test
