// New, Open, Save and Save As on real files and a document, with a scripted dialog and save
// question: what each command does to the document and the files, and the guard that asks
// before unsaved changes are lost.

#include <QTest>

#include "file_rig.h"
#include "project/project_format.h"
#include "project_fixtures.h"

using namespace tavimo;
using namespace tavimo::test;

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void newForgetsTheFileAndKeepsThePort();
    void saveCommands_data();
    void saveCommands();
    void openTakesTheWholeFileAndShowsPageOne();
    void openFollowsALinkToAFile();
    void cancelledOpenChangesNothing();
    void guardAsksBeforeChangesAreLost_data();
    void guardAsksBeforeChangesAreLost();
    void guardAsksNothingWithoutChanges();
};

void TestFileCommands::newForgetsTheFileAndKeepsThePort() {
    Rig rig;
    rig.load(richProject(), "old.tvm");
    rig.document.choosePort(6);
    rig.document.edit("run", [](EditableState &s) {
        s.trialRun = TrialRun{boardFrom({"########"}), true};
    });
    rig.commands.newFile();

    QCOMPARE(describe(rig.document.project()), describe(Project{}));
    QCOMPARE(rig.fileName(), QString());
    QCOMPARE(rig.document.session().portNumber, 6);
    QCOMPARE(rig.document.history().count(), 0);
    QVERIFY(!rig.document.trialRun().restorePointHeld);
    QCOMPARE(boardText(rig.document.trialRun().restorePoint)[0], "########");
    QVERIFY(rig.dialog.asked.isEmpty());
    QVERIFY(rig.prompt.asked.isEmpty());
    QVERIFY(rig.messages.isEmpty());

    // With no file any more, Save asks for a name instead of writing to the old file.
    rig.commands.saveFile();
    QCOMPARE(rig.dialog.asked, QStringList{"save"});
    QCOMPARE(rig.dialog.starts, QList<SaveChoice>{SaveChoice{}});
    QCOMPARE(rig.entries(), QStringList{});
}

void TestFileCommands::saveCommands_data() {
    QTest::addColumn<QString>("startName");  // "" for none
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("written");  // "" for none
    QTest::addColumn<QString>("finalName");

    const QStringList none;
    const QStringList save{"save"};
    QTest::newRow("save with a name writes without a dialog")
        << "old.tvm" << false << none << none << "old.tvm"
        << "old.tvm";
    QTest::newRow("save without a name asks for one")
        << "" << false << QStringList{"new.tvm"} << save << "new.tvm"
        << "new.tvm";
    QTest::newRow("cancelled save writes nothing") << "" << false << QStringList{""} << save << ""
                                                   << "";
    QTest::newRow("save as asks even with a name")
        << "old.tvm" << true << QStringList{"other.tvm"} << save << "other.tvm"
        << "other.tvm";
    QTest::newRow("save as over an existing file replaces it")
        << "" << true << QStringList{"old.tvm"} << save << "old.tvm"
        << "old.tvm";
    QTest::newRow("cancelled save as writes nothing and keeps the name")
        << "old.tvm" << true << QStringList{""} << save << ""
        << "old.tvm";
}

void TestFileCommands::saveCommands() {
    QFETCH(QString, startName);
    QFETCH(bool, saveAs);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, written);
    QFETCH(QString, finalName);

    Rig rig;
    rig.put("old.tvm", "old");
    rig.load(richProject(), startName);
    rig.change();
    for (const QString &answer : answers)
        rig.dialog.answers << rig.path(answer);
    const EditableState before = rig.document.editableState();

    const bool saved = saveAs ? rig.commands.saveFileAs() : rig.commands.saveFile();

    QCOMPARE(saved, !written.isEmpty());
    QCOMPARE(rig.dialog.asked, asked);
    const QByteArray file = QByteArray::fromStdString(writeProject(before.project));
    if (!written.isEmpty())
        QCOMPARE(rig.contents(written), file);
    if (written != "old.tvm")
        QCOMPARE(rig.contents("old.tvm"), QByteArray("old"));
    QCOMPARE(rig.entries().size(), written.isEmpty() || written == "old.tvm" ? 1 : 2);
    QCOMPARE(rig.fileName(), rig.path(finalName));
    QCOMPARE(rig.document.isModified(), !saved);
    QCOMPARE(describe(rig.document.editableState()), describe(before));
    QVERIFY(rig.messages.isEmpty());
}

void TestFileCommands::openTakesTheWholeFileAndShowsPageOne() {
    Rig rig;
    const Project saved = richProject();
    rig.document.startOver(saved, QString());
    rig.dialog.answers << rig.path("rich.tvm");
    QVERIFY(rig.commands.saveFileAs());

    rig.commands.newFile();
    rig.document.edit("run", [](EditableState &s) {
        s.project.pageCount = 3;
        s.pageShown = 3;
        s.trialRun = TrialRun{boardFrom({"", "", "", "", "", "", "", "#"}), true};
    });
    rig.prompt.answers << SaveAnswer::Discard;
    rig.dialog.answers << rig.path("rich.tvm");
    rig.commands.openFile();

    QCOMPARE(describe(rig.document.project()), describe(asRead(saved)));
    QCOMPARE(rig.document.session().pageShown, Value(1));
    QVERIFY(!rig.document.trialRun().restorePointHeld);  // the opened board starts a new run
    QCOMPARE(rig.fileName(), rig.path("rich.tvm"));
    QCOMPARE(rig.document.history().count(), 0);
    QVERIFY(!rig.document.isModified());
    QCOMPARE(rig.dialog.asked, (QStringList{"save", "open"}));
    QVERIFY(rig.messages.isEmpty());
}

// A link to a regular file is as good as the file; the project takes the name chosen.
void TestFileCommands::openFollowsALinkToAFile() {
    Rig rig;
    rig.put("example.tvm", kExampleFile);
    QVERIFY(QFile::link(rig.path("example.tvm"), rig.path("link.tvm")));
    rig.dialog.answers << rig.path("link.tvm");
    rig.commands.openFile();

    QCOMPARE(describe(rig.document.project()), describe(asRead(exampleProject())));
    QCOMPARE(rig.fileName(), rig.path("link.tvm"));
    QVERIFY(rig.messages.isEmpty());
}

void TestFileCommands::cancelledOpenChangesNothing() {
    Rig rig;
    rig.load(richProject(), "old.tvm");
    rig.change();
    rig.prompt.answers << SaveAnswer::Discard;
    const EditableState before = rig.document.editableState();
    rig.commands.openFile();

    QCOMPARE(rig.dialog.asked, QStringList{"open"});
    QCOMPARE(describe(rig.document.editableState()), describe(before));
    QCOMPARE(rig.fileName(), rig.path("old.tvm"));
    QCOMPARE(rig.document.history().count(), 1);
    QVERIFY(rig.messages.isEmpty());
}

// New, Open and closing the window, with unsaved changes: the question names the project, and
// only 保存 that really saves, or 保存しない, lets the command go on.
void TestFileCommands::guardAsksBeforeChangesAreLost_data() {
    QTest::addColumn<QString>("command");     // "new", "open" or "close"
    QTest::addColumn<QString>("file");        // the project's file; "" for none
    QTest::addColumn<SaveAnswer>("answer");   // to the question
    QTest::addColumn<QString>("saveAsName");  // asked when there is no file; "" cancels
    QTest::addColumn<bool>("goesOn");         // the command went on
    QTest::addColumn<QString>("savedTo");     // where the changes went; "" nowhere

    for (const char *command : {"new", "open", "close"}) {
        QTest::addRow("%s: save to the project's file", command)
            << command << "work.tvm" << SaveAnswer::Save << "" << true << "work.tvm";
        QTest::addRow("%s: save, naming the file", command)
            << command << "" << SaveAnswer::Save << "named.tvm" << true << "named.tvm";
        QTest::addRow("%s: save, but the name is cancelled", command)
            << command << "" << SaveAnswer::Save << "" << false << "";
        QTest::addRow("%s: save, but it fails", command)
            << command << "" << SaveAnswer::Save << "missing/x.tvm" << false << "";
        QTest::addRow("%s: do not save", command)
            << command << "work.tvm" << SaveAnswer::Discard << "" << true << "";
        QTest::addRow("%s: cancel", command)
            << command << "work.tvm" << SaveAnswer::Cancel << "" << false << "";
    }
}

void TestFileCommands::guardAsksBeforeChangesAreLost() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(SaveAnswer, answer);
    QFETCH(QString, saveAsName);
    QFETCH(bool, goesOn);
    QFETCH(QString, savedTo);

    Rig rig;
    rig.put("work.tvm", kNewProjectFile);
    rig.put("other.tvm", kExampleFile);
    rig.load(Project{}, file);
    rig.change();
    const Project changed = rig.document.project();
    rig.prompt.answers << answer;
    if (file.isEmpty() && answer == SaveAnswer::Save)
        rig.dialog.answers << rig.path(saveAsName);
    rig.dialog.answers << rig.path("other.tvm");  // what Open opens

    bool wentOn = false;
    if (command == "new") {
        rig.commands.newFile();
        wentOn = rig.document.project() == Project{};
    } else if (command == "open") {
        rig.commands.openFile();
        wentOn = rig.fileName() == rig.path("other.tvm");
    } else {
        wentOn = rig.commands.mayDiscardChanges();
    }

    QCOMPARE(rig.prompt.asked, QStringList{file.isEmpty() ? "無題" : file});
    QCOMPARE(wentOn, goesOn);
    if (!goesOn) {  // nothing lost: the changes are still there, unsaved
        QCOMPARE(rig.document.project(), changed);
        QVERIFY(rig.document.isModified());
        QCOMPARE(rig.fileName(), rig.path(file));
    }
    if (!savedTo.isEmpty())
        QCOMPARE(rig.contents(savedTo), QByteArray::fromStdString(writeProject(changed)));
    else
        QCOMPARE(rig.contents("work.tvm"), kNewProjectFile);
    QCOMPARE(rig.contents("other.tvm"), kExampleFile);
    QCOMPARE(!rig.messages.isEmpty(), saveAsName.startsWith("missing"));
}

void TestFileCommands::guardAsksNothingWithoutChanges() {
    Rig rig;
    rig.load(richProject(), "work.tvm");
    rig.change();
    rig.document.undo();  // back to the content as opened
    QVERIFY(rig.commands.mayDiscardChanges());
    rig.commands.newFile();
    QVERIFY(rig.prompt.asked.isEmpty());
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
