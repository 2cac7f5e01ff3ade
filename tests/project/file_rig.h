#pragma once
// The file commands over files in a fresh folder, with a document, a scripted dialog and a
// scripted save question, shared by the tests of the file commands.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "model/document.h"
#include "project/file_commands.h"
#include "support/scripted_dialog.h"
#include "support/scripted_prompt.h"
#include "support/test_files.h"

namespace tavimo::test {

// Everything the commands need, over files in a fresh folder.
struct Rig {
    QTemporaryDir dir;
    Document document;
    ScriptedDialog dialog;
    ScriptedPrompt prompt;
    QStringList messages;
    FileCommands commands{document, dialog, prompt,
                          [this](const QString &text) { messages << text; }};

    QString path(const QString &name) const { return name.isEmpty() ? name : dir.filePath(name); }
    QByteArray contents(const QString &name) const { return readFile(path(name)); }
    void put(const QString &name, const QByteArray &bytes) const {
        QVERIFY(writeFile(path(name), bytes));
    }
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    // The project as the document holds it, with the file (a name in the folder, or none).
    void load(const Project &project, const QString &name) {
        document.startOver(project, path(name));
    }
    // An unsaved change: one more cell on.
    void change() {
        document.editBoard("cell", [](Board &board) { board(4, 4) = 1; });
    }
    QString fileName() const { return document.session().fileName; }
};

}  // namespace tavimo::test
