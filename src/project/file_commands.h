#pragma once
// The four project commands of the file menu (New, Open, Save, Save As) and the guard that asks
// before unsaved changes would be lost. Only a regular file is read, and whole, before the
// document changes; a save replaces the old file only once the new one is complete, and a name
// saved as a project without a dot gets ".tvm"; a cancelled dialog changes nothing; failures
// are told in the message line with the file's name.

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "model/document.h"
#include "project/file_dialog.h"
#include "project/project_file.h"
#include "project/save_prompt.h"

namespace tavimo {

// The project as the user knows it: its file's name without the folder, or "無題" while the
// project has no file.
QString projectDisplayName(const QString &fileName);

class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    using MessageLine = std::function<void(const QString &text)>;

    FileCommands(Document &document, FileDialog &dialog, SavePrompt &prompt,
                 MessageLine showMessage)
        : document_(document),
          dialog_(dialog),
          prompt_(prompt),
          showMessage_(std::move(showMessage)) {}

    // After the guard: an empty project with no file.
    void newFile();
    // After the guard: asks for a file and, if the whole file is good, makes it the project.
    void openFile();
    // After the guard: opens the file called name, as Open does once a file is chosen.
    void openFileNamed(const QString &name);
    // Writes to the project's file, asking for a name only when there is none. True if saved.
    bool saveFile();
    // Asks for a name, starting at the project's file, then writes to it. True if saved.
    bool saveFileAs();
    // The guard: with unsaved changes, asks whether to save them first. True when the project
    // may now be replaced or closed: nothing was unsaved, it was saved, or the user let the
    // changes go. A save that fails or is cancelled answers false.
    bool mayDiscardChanges();

private:
    QString askSaveName();
    void open(const QString &name);
    bool write(const QString &name);
    void fail(const QString &text);
    void succeed();

    Document &document_;
    FileDialog &dialog_;
    SavePrompt &prompt_;
    MessageLine showMessage_;
    bool showingError_ = false;  // the message line holds a failure of a file command
};

}  // namespace tavimo
