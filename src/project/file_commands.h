#pragma once
// The four project commands of the file menu: New, Open, Save and Save As. A file is
// read whole before anything of the editor changes, and a save replaces the old file
// only once the new one is complete. Failures are told in the message line.

#include <QString>

#include "app/editor_state.h"
#include "project/file_dialog.h"
#include "project/project_view.h"

namespace tavimo {

// The largest file Open reads; a project file is a few kilobytes at most.
inline constexpr qint64 kMaxProjectFileBytes = 1024 * 1024;

class FileCommands {
public:
    FileCommands(EditorState &state, FileDialog &dialog, ProjectView &view)
        : state_(state), dialog_(dialog), view_(view) {}

    // Back to an empty project with no file, then shows it.
    void newFile();
    // Asks for a file and, if the whole file is good, takes it over and shows page 1.
    void openFile();
    // Writes to the current file, asking for a name only when there is none.
    void saveFile();
    // Asks for a name, then writes to it.
    void saveFileAs();

private:
    bool write(const QString &name);
    void fail(const QString &text);
    void succeed();

    EditorState &state_;
    FileDialog &dialog_;
    ProjectView &view_;
    bool showingError_ = false;  // the message line holds a failure of a file command
};

}  // namespace tavimo
