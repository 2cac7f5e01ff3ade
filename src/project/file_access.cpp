#include "project/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cerrno>

namespace tavimo {

namespace {

struct FileAccess {
    Q_DECLARE_TR_FUNCTIONS(FileAccess)
};

QString readDenied() {
    return FileAccess::tr("読み取りが許可されていません");
}

QString writeDenied() {
    return FileAccess::tr("書き込みが許可されていません");
}

// What a node of the file system is, when it is not a regular file.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return FileAccess::tr("フォルダー");
    if (S_ISFIFO(mode))
        return FileAccess::tr("名前付きパイプ");
    if (S_ISSOCK(mode))
        return FileAccess::tr("ソケット");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileAccess::tr("デバイス");
    return FileAccess::tr("特殊なファイル");
}

QString notAFile(mode_t mode) {
    return FileAccess::tr("ファイルではなく%1です").arg(kindOf(mode));
}

// Why a file could not be found or opened for reading, from the system's error number.
QString readProblem(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileAccess::tr("ファイルが見つかりません");
        case EACCES:
        case EPERM:
            return readDenied();
        default:
            return FileAccess::tr("ファイルを開けません");
    }
}

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }

private:
    int fd_ = -1;
};

// A size limit as the user reads it: "1MB", or a count of bytes.
QString sizeText(qint64 bytes) {
    constexpr qint64 kMegabyte = 1024 * 1024;
    if (bytes % kMegabyte == 0)
        return QStringLiteral("%1MB").arg(bytes / kMegabyte);
    return FileAccess::tr("%1 バイト").arg(bytes);
}

// Whether this process, with its effective user and groups, may write to path.
bool isWritableByUs(const QByteArray &path) {
    return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

FileRead readBounded(const QString &name, qint64 limit) {
    const QByteArray path = QFile::encodeName(name);
    // The kind of node is known before opening, since opening a pipe waits for a writer and
    // opening a device may already act on it.
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return {{}, readProblem(errno)};
    if (!S_ISREG(info.st_mode))
        return {{}, notAFile(info.st_mode)};
    // Should a pipe take the file's place meanwhile, this open does not wait for a writer, and
    // the check below refuses it.
    const Descriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return {{}, readProblem(errno)};
    if (::fstat(file.get(), &info) != 0)
        return {{}, readProblem(errno)};
    if (!S_ISREG(info.st_mode))
        return {{}, notAFile(info.st_mode)};

    QByteArray bytes;
    std::array<char, 16 * 1024> buffer{};
    while (bytes.size() <= limit) {
        const qint64 wanted = std::min<qint64>(qint64(buffer.size()), limit + 1 - bytes.size());
        const ssize_t count = ::read(file.get(), buffer.data(), std::size_t(wanted));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {{}, FileAccess::tr("読み込みの途中でエラーが起きました")};
        if (count == 0)
            return {bytes, {}};
        bytes.append(buffer.data(), qsizetype(count));
    }
    return {
        {},
        FileAccess::tr("プロジェクトファイルとしては大きすぎます（%1 まで）").arg(sizeText(limit)),
        true};
}

QString writeWholeFile(const QString &name, const QByteArray &bytes) {
    const QString kept =
        QFileInfo(name).isFile() ? FileAccess::tr("（元のファイルは変わっていません）") : QString();
    if (const QString problem = saveTargetProblem(name); !problem.isEmpty())
        return problem + kept;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return saveOpenProblem(name) + kept;
    // The buffer is flushed and checked before the commit, since the commit alone would
    // take a failed flush for success and put a cut-off file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return FileAccess::tr(
                   "書き込みに失敗しました（ディスクの空きが足りない可能性があります）") +
               kept;
    return {};
}

QString saveTargetProblem(const QString &name) {
    struct stat info {};
    if (::stat(QFile::encodeName(name).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return {};
    // A save would put a file in its place: a pipe, a device or a folder is never replaced.
    return FileAccess::tr("同じ名前の%1があります").arg(kindOf(info.st_mode));
}

QString saveOpenProblem(const QString &name) {
    const QFileInfo target(name);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    struct stat info {};
    const int folderError = ::stat(folder.constData(), &info) == 0 ? 0 : errno;
    if (folderError == EACCES || folderError == EPERM)  // a folder on the way is closed to us
        return writeDenied();
    if (folderError != 0 || !S_ISDIR(info.st_mode))
        return FileAccess::tr("保存先のフォルダーがありません");
    // The new file is made beside the old one and then takes its place: both the folder and an
    // old file must admit writing.
    const QByteArray file = QFile::encodeName(target.absoluteFilePath());
    const bool fileExists = ::access(file.constData(), F_OK) == 0;
    if (!isWritableByUs(folder) || (fileExists && !isWritableByUs(file)))
        return errno == EROFS ? FileAccess::tr("保存先は読み取り専用の場所です") : writeDenied();
    return FileAccess::tr("保存先に書き込めません");
}

}  // namespace tavimo
