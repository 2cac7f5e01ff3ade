#pragma once
// Files on disk: reading a whole file that must be a regular one, without ever waiting on a pipe
// or opening a device; writing one so that it replaces the old file only once complete; and the
// reasons, in the user's words, why a file cannot be read or a save cannot be made.

#include <QByteArray>
#include <QString>

namespace tavimo {

// The bytes of a file, or the reason they could not be read.
struct FileRead {
    QByteArray bytes;
    QString problem;        // empty when bytes is the whole file
    bool tooLarge = false;  // the problem is that the file is larger than the limit

    bool ok() const { return problem.isEmpty(); }
};

// The whole of the regular file at name (a link to one will do), of at most limit bytes;
// otherwise the reason. A pipe, socket, device or folder is refused before it is opened, and
// the open itself cannot wait on a pipe that takes a file's place meanwhile.
FileRead readBounded(const QString &name, qint64 limit);

// Writes bytes to name: to a new file beside it, which takes the old one's place only once it is
// complete and flushed; something other than a file is never replaced. Empty on success, else
// the problem, ending "（元のファイルは変わっていません）" when a file of that name was there.
QString writeWholeFile(const QString &name, const QByteArray &bytes);

// Why name cannot take a save, known before anything is written: something other than a file
// already has the name. Empty when nothing stands in the way.
QString saveTargetProblem(const QString &name);

// Why a save to name could not begin: no such folder, or writing there is not permitted.
QString saveOpenProblem(const QString &name);

}  // namespace tavimo
