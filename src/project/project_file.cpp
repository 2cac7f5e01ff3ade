#include "project/project_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <string>
#include <string_view>

#include "project/file_access.h"
#include "project/project_format.h"
#include "project/read_error_text.h"

namespace tavimo {

namespace {

struct ProjectFile {
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

// The message of a failed Open or save: the file's name and the problem. Both are put in
// at once, so that a name holding "%2" stays as it is.
QString openFailure(const QString &name, const QString &problem) {
    return ProjectFile::tr("「%1」を開けませんでした：%2").arg(QFileInfo(name).fileName(), problem);
}

QString saveFailure(const QString &name, const QString &problem, bool existed) {
    const QString kept =
        existed ? ProjectFile::tr("（元のファイルは変わっていません）") : QString();
    return ProjectFile::tr("「%1」に保存できませんでした：%2%3")
        .arg(QFileInfo(name).fileName(), problem, kept);
}

}  // namespace

ProjectFileRead loadProjectFile(const QString &name) {
    const FileRead file = readBounded(name, kMaxProjectFileBytes);
    if (!file.ok())
        return {std::nullopt, openFailure(name, file.problem)};
    const QByteArray &bytes = file.bytes;
    ProjectReadResult result =
        readProject(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!result.ok())
        return {std::nullopt, openFailure(name, readErrorText(result.error))};
    return {std::move(result.project), QString()};
}

QString saveProjectFile(const QString &name, const Project &project) {
    const std::string bytes = writeProject(project);
    const bool existed = QFileInfo(name).isFile();
    if (const QString problem = saveTargetProblem(name); !problem.isEmpty())
        return saveFailure(name, problem, existed);

    // The new text goes to a file beside the old one, which it replaces only when complete.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailure(name, saveOpenProblem(name), existed);
    // The buffer is flushed and checked before the commit, since the commit alone would
    // take a failed flush for success and put a cut-off file in place of the old one.
    const auto size = qint64(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush() || !file.commit()) {
        const QString problem =
            ProjectFile::tr("書き込みに失敗しました（ディスクの空きが足りない可能性があります）");
        return saveFailure(name, problem, existed);
    }
    return {};
}

}  // namespace tavimo
