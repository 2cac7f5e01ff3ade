#include "project/project_file.h"

#include <QCoreApplication>
#include <QFileInfo>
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
    const QString problem = writeWholeFile(name, QByteArray::fromStdString(writeProject(project)));
    if (problem.isEmpty())
        return {};
    return ProjectFile::tr("「%1」に保存できませんでした：%2")
        .arg(QFileInfo(name).fileName(), problem);
}

}  // namespace tavimo
