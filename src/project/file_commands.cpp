#include "project/file_commands.h"

#include <QFileInfo>
#include <utility>

#include "project/project_file.h"

namespace tavimo {

QString projectFileFilter() {
    return FileCommands::tr("全てのファイル(*.*)") + QStringLiteral(" (*)");
}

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
    const QString name = dialog_.askOpen(projectFileFilter());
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
    const QString name = dialog_.askSave(projectFileFilter());
    return !name.isEmpty() && write(name);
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
