#include "project/file_commands.h"

#include <QFileInfo>
#include <utility>

#include "project/project_file.h"

namespace tavimo {

namespace {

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
    const ProjectFileRead file = loadProjectFile(name);
    if (!file.project)
        return fail(file.failure);
    document_.startOver(*file.project, name);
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
    if (const QString failure = saveProjectFile(name, document_.project()); !failure.isEmpty()) {
        fail(failure);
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
