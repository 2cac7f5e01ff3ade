// The name a save goes to: what the dialog answers with the kind of file chosen, the question
// before a file that only the added suffix names is replaced, and where Save As starts.

#include <QDirIterator>
#include <QTest>

#include "file_rig.h"
#include "project/project_format.h"
#include "project_fixtures.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::FileFilter)

namespace {

// The files under folder, its subfolders' ones by their path from folder, in order.
QStringList filesIn(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

}  // namespace

class TestSaveNames : public QObject {
    Q_OBJECT

private slots:
    void savedNameFollowsTheFilter_data();
    void savedNameFollowsTheFilter();
    void saveAsStartsAtTheProjectsFile_data();
    void saveAsStartsAtTheProjectsFile();
};

// What the dialog answers (names, each with the kind of file chosen) and the question before an
// existing file is replaced, against the file that is written. The folder holds "old.tvm"
// (and a folder "dir.d") before each save.
void TestSaveNames::savedNameFollowsTheFilter_data() {
    QTest::addColumn<QStringList>("answers");  // a later one after "keep it"; "" cancels
    QTest::addColumn<QList<FileFilter>>("filters");
    QTest::addColumn<QList<bool>>("replace");         // answers to "replace it?"
    QTest::addColumn<QString>("saved");               // the file written; "" none
    QTest::addColumn<QStringList>("askedToReplace");  // the names asked about

    const auto project = QList<FileFilter>{FileFilter::Project};
    const auto all = QList<FileFilter>{FileFilter::AllFiles};
    const QList<bool> none;
    QTest::newRow("no dot, project")
        << QStringList{"work"} << project << none << "work.tvm" << QStringList();
    QTest::newRow("no dot, all files")
        << QStringList{"work"} << all << none << "work" << QStringList();
    QTest::newRow("another suffix, project")
        << QStringList{"work.txt"} << project << none << "work.txt" << QStringList();
    QTest::newRow("the suffix in capitals")
        << QStringList{"WORK.TVM"} << project << none << "WORK.TVM" << QStringList();
    QTest::newRow("a dot at the end")
        << QStringList{"work."} << project << none << "work." << QStringList();
    QTest::newRow("a dot only in the folder")
        << QStringList{"dir.d/work"} << project << none << "dir.d/work.tvm" << QStringList();
    QTest::newRow("an ampersand") << QStringList{"R&D"} << project << none << "R&D.tvm"
                                  << QStringList();
    QTest::newRow("the dialog's own name of an existing file: the dialog asked")
        << QStringList{"old.tvm"} << project << none << "old.tvm" << QStringList();
    QTest::newRow("all files beside a project of that name")
        << QStringList{"old"} << all << none << "old" << QStringList();
    QTest::newRow("the suffix names an existing file: replace it")
        << QStringList{"old"} << project << QList<bool>{true} << "old.tvm"
        << QStringList{"old.tvm"};
    QTest::newRow("the suffix names an existing file: keep it, then cancel")
        << QStringList{"old", ""} << project << QList<bool>{false} << "" << QStringList{"old.tvm"};
    QTest::newRow("the suffix names an existing file: keep it, then all files")
        << QStringList{"old", "old"} << QList<FileFilter>{FileFilter::Project, FileFilter::AllFiles}
        << QList<bool>{false} << "old" << QStringList{"old.tvm"};
}

void TestSaveNames::savedNameFollowsTheFilter() {
    QFETCH(QStringList, answers);
    QFETCH(QList<FileFilter>, filters);
    QFETCH(QList<bool>, replace);
    QFETCH(QString, saved);
    QFETCH(QStringList, askedToReplace);

    Rig rig;
    rig.put("old.tvm", "old");
    QVERIFY(QDir(rig.dir.path()).mkdir("dir.d"));
    rig.load(richProject(), QString());
    for (const QString &answer : answers)
        rig.dialog.answers << rig.path(answer);
    rig.dialog.filters = filters;
    rig.dialog.replaceAnswers = replace;

    QCOMPARE(rig.commands.saveFileAs(), !saved.isEmpty());

    QCOMPARE(rig.dialog.asked.size(), answers.size());
    if (answers.size() > 1)  // shown again with what was typed
        QCOMPARE(rig.dialog.starts[1], (SaveChoice{rig.path(answers[0]), filters[0]}));
    QStringList expectedAsked;
    for (const QString &name : askedToReplace)
        expectedAsked << rig.path(name);
    QCOMPARE(rig.dialog.replaceAsked, expectedAsked);
    QCOMPARE(rig.fileName(), rig.path(saved));
    QStringList files{"old.tvm"};
    if (!saved.isEmpty() && saved != "old.tvm")
        files << saved;
    files.sort();
    QCOMPARE(filesIn(rig.dir.path()), files);
    if (!saved.isEmpty())
        QCOMPARE(rig.contents(saved), QByteArray::fromStdString(writeProject(richProject())));
    if (saved != "old.tvm")
        QCOMPARE(rig.contents("old.tvm"), QByteArray("old"));
    QVERIFY(rig.messages.isEmpty());
}

// Save As shows the project's file in its folder, and as a project unless its name says
// otherwise; Save without a file, and Save As without one, show no name.
void TestSaveNames::saveAsStartsAtTheProjectsFile_data() {
    QTest::addColumn<QString>("file");  // the project's file; "" none
    QTest::addColumn<FileFilter>("filter");
    QTest::newRow("no file") << "" << FileFilter::Project;
    QTest::newRow("a project file") << "glider.tvm" << FileFilter::Project;
    QTest::newRow("a project file in capitals") << "GLIDER.TVM" << FileFilter::Project;
    QTest::newRow("a name without a dot") << "glider" << FileFilter::AllFiles;
    QTest::newRow("another suffix") << "glider.txt" << FileFilter::AllFiles;
}

void TestSaveNames::saveAsStartsAtTheProjectsFile() {
    QFETCH(QString, file);
    QFETCH(FileFilter, filter);
    Rig rig;
    rig.load(richProject(), file);
    QVERIFY(!rig.commands.saveFileAs());  // cancelled
    if (file.isEmpty())
        QVERIFY(!rig.commands.saveFile());
    const SaveChoice start{rig.path(file), filter};
    QCOMPARE(rig.dialog.starts, QList<SaveChoice>(rig.dialog.asked.size(), start));
    QCOMPARE(rig.fileName(), rig.path(file));
}

QTEST_GUILESS_MAIN(TestSaveNames)
#include "tst_save_names.moc"
