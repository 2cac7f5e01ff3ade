#include "project/file_commands.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>
#include <string>
#include <string_view>
#include <utility>

#include "project/file_access.h"
#include "project/project_format.h"
#include "project/read_error_text.h"

namespace tavimo {

namespace {

// The message of a failed Open or save: the file's name and the problem. Both are put in
// at once, so that a name holding "%2" stays as it is.
QString openFailure(const QString &name, const QString &problem) {
    return FileCommands::tr("「%1」を開けませんでした：%2")
        .arg(QFileInfo(name).fileName(), problem);
}

QString saveFailure(const QString &name, const QString &problem, bool existed) {
    const QString kept =
        existed ? FileCommands::tr("（元のファイルは変わっていません）") : QString();
    return FileCommands::tr("「%1」に保存できませんでした：%2%3")
        .arg(QFileInfo(name).fileName(), problem, kept);
}

// The name a save goes to: a name without a dot, saved as a project, gets the project suffix.
QString savedName(const SaveChoice &choice) {
    if (choice.filter == FileFilter::Project &&
        !QFileInfo(choice.name).fileName().contains(QLatin1Char('.')))
        return choice.name + QStringLiteral(".tvm");
    return choice.name;
}

// Where Save As starts: the project's file, shown as a project unless its name says otherwise.
SaveChoice saveStart(const QString &fileName) {
    const bool project = fileName.isEmpty() || QFileInfo(fileName).suffix().compare(
                                                   QStringLiteral("tvm"), Qt::CaseInsensitive) == 0;
    return {fileName, project ? FileFilter::Project : FileFilter::AllFiles};
}

}  // namespace

QString projectDisplayName(const QString &fileName) {
    return fileName.isEmpty() ? FileCommands::tr("無題") : QFileInfo(fileName).fileName();
}

void FileCommands::newFile() {
    if (!mayDiscardChanges())
        return;
    document_.startOver(Project{}, QString());
    succeed();
}

void FileCommands::openFile() {
    if (!mayDiscardChanges())
        return;
    const QString name = dialog_.askOpen();
    if (!name.isEmpty())
        open(name);
}

void FileCommands::openFileNamed(const QString &name) {
    if (mayDiscardChanges())
        open(name);
}

// Reads the file whole; only a good file replaces the project.
void FileCommands::open(const QString &name) {
    const FileRead file = readBounded(name, kMaxProjectFileBytes);
    if (!file.ok())
        return fail(openFailure(name, file.problem));
    const QByteArray &bytes = file.bytes;
    ProjectReadResult result =
        readProject(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!result.ok())
        return fail(openFailure(name, readErrorText(result.error)));
    document_.startOver(*result.project, name);
    succeed();
}

bool FileCommands::saveFile() {
    const QString name = document_.session().fileName;
    return name.isEmpty() ? saveFileAs() : write(name);
}

bool FileCommands::saveFileAs() {
    const QString name = askSaveName();
    return !name.isEmpty() && write(name);
}

// The dialog asked before replacing the file it named; a file that only the added suffix
// names is asked about here, and a "no" shows the dialog again. Empty on cancel.
QString FileCommands::askSaveName() {
    SaveChoice start = saveStart(document_.session().fileName);
    for (;;) {
        const SaveChoice choice = dialog_.askSave(start);
        if (choice.name.isEmpty())
            return {};
        const QString name = savedName(choice);
        if (name == choice.name || !QFileInfo(name).isFile() || dialog_.mayReplace(name))
            return name;
        start = choice;
    }
}

bool FileCommands::mayDiscardChanges() {
    if (!document_.isModified())
        return true;
    switch (prompt_.askToSave(projectDisplayName(document_.session().fileName))) {
        case SaveAnswer::Save:
            return saveFile();
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            break;
    }
    return false;
}

// Writes the project to name; only a whole file makes name the project's file.
bool FileCommands::write(const QString &name) {
    const std::string bytes = writeProject(document_.project());
    const bool existed = QFileInfo(name).isFile();
    if (const QString problem = saveTargetProblem(name); !problem.isEmpty()) {
        fail(saveFailure(name, problem, existed));
        return false;
    }

    // The new text goes to a file beside the old one, which it replaces only when complete.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(saveFailure(name, saveOpenProblem(name), existed));
        return false;
    }
    // The buffer is flushed and checked before the commit, since the commit alone would
    // take a failed flush for success and put a cut-off file in place of the old one.
    const auto size = qint64(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush() || !file.commit()) {
        const QString problem =
            tr("書き込みに失敗しました（ディスクの空きが足りない可能性があります）");
        fail(saveFailure(name, problem, existed));
        return false;
    }
    document_.markSaved(name);
    succeed();
    return true;
}

void FileCommands::fail(const QString &text) {
    showMessage_(text);
    showingError_ = true;
}

void FileCommands::succeed() {
    // An earlier failure no longer holds once a file command has done its work.
    if (std::exchange(showingError_, false))
        showMessage_(QString());
}

}  // namespace tavimo
