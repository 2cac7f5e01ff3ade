// The file menu of the real window, by menu and by the desktop's shortcuts: what a file brings
// is shown at once, a bad file changes nothing but the message line, the title names the file
// and shows unsaved changes, nothing is lost unasked, and a file replaces the whole project.

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "project/project_format.h"
#include "support/board_text.h"
#include "support/test_files.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::SaveAnswer)

namespace {

// Life game mode on page 5 of 2 pages; a board cell holding 5 and the top-left cell on;
// page 1 with action OFF, page 2 with action ON.
const QByteArray kLifeFile =
    "1,5,2\r\n"
    "1,0,0,0,0,0,0,0,0,5,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,0\r\n"
    "0\r\n"
    "0,1,2,0,1,2,0,1,2\r\n"
    "0\r\n"
    "2,2,2,2,2,2,2,2,2\r\n"
    "1\r\n";

// A normal-mode project file with `pages` pages, all nine any cells with action field
// `action`, and an empty board.
QByteArray pagesFile(int pages, int action) {
    QByteArray file = "0,1," + QByteArray::number(pages) + "\r\n";
    for (int line = 0; line < 4; ++line)
        file += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    file += "0,0,0,0,0,0,0,0,0\r\n0\r\n";
    for (int page = 1; page <= pages; ++page)
        file += "2,2,2,2,2,2,2,2,2\r\n" + QByteArray::number(action) + "\r\n";
    return file;
}

// The captions of "最近使ったファイル", as the menu holds them.
QStringList recentCaptions(const WindowFixture &f) {
    QStringList captions;
    for (QAction *item : f.control<QMenu>("recentFiles")->actions())
        captions << item->text();
    return captions;
}

// The title as the desktop shows it, with the modified marker put in.
QString shownTitle(const WindowFixture &f) {
    return f.window->windowHandle()->title();
}

}  // namespace

class TestFileMenu : public QObject {
    Q_OBJECT

private slots:
    void openShowsTheFileOnPageOne();
    void badFileChangesNothingButTheMessage();
    void shortcutsRunTheCommands();
    void newReturnsToAnEmptyNormalProject();
    void titleNamesTheFileAndShowsChanges();
    void titleShowsAMarkerInTheNameAsItIs();
    void closingAsksAboutUnsavedChanges_data();
    void closingAsksAboutUnsavedChanges();
    void openedProjectBringsOnlyItsOwnPages();
    void cancelledDialogsKeepTheFileName();
    void saveNamesAProjectAndSaveAsStartsThere();
    void recentFilesTellNamesakesApart_data();
    void recentFilesTellNamesakesApart();
};

void TestFileMenu::openShowsTheFileOnPageOne() {
    QTemporaryDir dir;
    const QString path = dir.filePath("life");
    QVERIFY(writeFile(path, kLifeFile));
    WindowFixture f;
    f.dialog->answers << path;
    f.trigger("openfile");

    QVERIFY(f.button("Option1(1)")->isChecked());
    QVERIFY(!f.control("Frame2")->isEnabled());
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), "1/2");
    QVERIFY(f.button("Option3(1)")->isChecked());
    QCOMPARE(f.picture("Command6(1)"), CellPicture::On);
    QCOMPARE(f.picture("Command6(2)"), CellPicture::Any);
    QCOMPARE(f.picture("Command1(0)"), CellPicture::On);
    QCOMPARE(f.picture("Command1(9)"), CellPicture::On);  // the 5 shows as on
    QCOMPARE(f.picture("Command1(1)"), CellPicture::Off);

    f.click("Command1(9)");  // a click on the 5 makes it 1
    QCOMPARE(f.project().board(1, 1), 1);
    QCOMPARE(f.picture("Command1(9)"), CellPicture::On);

    f.click("Option1(0)");
    f.click("Command11");
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), "2/2");
    QVERIFY(f.button("Option3(0)")->isChecked());
}

void TestFileMenu::badFileChangesNothingButTheMessage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.txt");
    QVERIFY(writeFile(path, kLifeFile.left(40)));
    WindowFixture f;
    f.click("Command1(5)");
    const EditableState before = f.state();
    f.prompt->answers << SaveAnswer::Discard;
    f.dialog->answers << path;
    f.trigger("openfile");
    QCOMPARE(f.state(), before);
    QCOMPARE(f.document().history().count(), 1);
    QCOMPARE(f.picture("Command1(5)"), CellPicture::On);
    QVERIFY(f.button("Option1(0)")->isChecked());
    const QString message = f.control<QPlainTextEdit>("Text1")->toPlainText();
    QVERIFY2(message.contains("broken.txt"), qPrintable(message));
}

void TestFileMenu::shortcutsRunTheCommands() {
    QTemporaryDir dir;
    const QString first = dir.filePath("first.tvm");
    const QString second = dir.filePath("second.tvm");
    WindowFixture f;
    f.click("Command1(0)");
    f.dialog->answers << first;
    QTest::keySequence(f.window.get(), QKeySequence::Save);  // no name yet: asks
    QCOMPARE(f.dialog->asked, QStringList{"save"});
    QVERIFY(QFile::exists(first));

    f.click("Command1(1)");
    QTest::keySequence(f.window.get(), QKeySequence::Save);  // writes at once
    QCOMPARE(f.dialog->asked, QStringList{"save"});

    f.dialog->answers << second;
    const QKeySequence saveAs = f.control<QAction>("savenewfile")->shortcut();
    QVERIFY(!saveAs.isEmpty());
    QTest::keySequence(f.window.get(), saveAs);
    QCOMPARE(f.dialog->asked, QStringList({"save", "save"}));
    QVERIFY(QFile::exists(second));

    QTest::keySequence(f.window.get(), QKeySequence::New);
    QCOMPARE(f.project().board, Board{});

    f.dialog->answers << first;
    QTest::keySequence(f.window.get(), QKeySequence::Open);
    QCOMPARE(f.dialog->asked, QStringList({"save", "save", "open"}));
    QVERIFY(f.prompt->asked.isEmpty());  // every change was saved
    QCOMPARE(boardText(f.project().board)[0], "##......");
    QCOMPARE(f.picture("Command1(1)"), CellPicture::On);
}

void TestFileMenu::newReturnsToAnEmptyNormalProject() {
    WindowFixture f;
    f.click("Command3");
    f.click("Command9");
    f.click("Option3(2)");
    f.click("Command11");
    f.click("Option1(1)");
    f.prompt->answers << SaveAnswer::Discard;
    f.trigger("newfile");
    QCOMPARE(f.project().mode, Mode::Normal);
    QVERIFY(f.button("Option1(0)")->isChecked());
    QVERIFY(f.control("Frame2")->isEnabled());
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), "1/1");
    QVERIFY(f.button("Option3(4)")->isChecked());
    for (int k = 0; k < 9; ++k)
        QCOMPARE(f.picture(QStringLiteral("Command6(%1)").arg(k)), CellPicture::Any);
    for (int n = 0; n < 64; ++n)
        QCOMPARE(f.picture(QStringLiteral("Command1(%1)").arg(n)), CellPicture::Off);
    QVERIFY(!f.control<QAction>("undo")->isEnabled());  // a fresh history
}

void TestFileMenu::titleNamesTheFileAndShowsChanges() {
    QTemporaryDir dir;
    const QString saved = dir.filePath("glider.tvm");
    const QString other = dir.filePath("other");
    QVERIFY(writeFile(other, kLifeFile));
    WindowFixture f;
    QCOMPARE(shownTitle(f), QStringLiteral("無題 - Tavimo editer"));

    f.click("Command1(0)");
    QCOMPARE(shownTitle(f), QStringLiteral("無題* - Tavimo editer"));
    f.trigger("undo");  // back to the project as it started
    QCOMPARE(shownTitle(f), QStringLiteral("無題 - Tavimo editer"));

    f.trigger("redo");
    f.dialog->answers << saved;
    f.trigger("savenewfile");
    QCOMPARE(shownTitle(f), QStringLiteral("glider.tvm - Tavimo editer"));
    f.trigger("undo");  // away from what was saved, and back
    QCOMPARE(shownTitle(f), QStringLiteral("glider.tvm* - Tavimo editer"));
    f.trigger("redo");
    QCOMPARE(shownTitle(f), QStringLiteral("glider.tvm - Tavimo editer"));

    f.click("Command3");
    f.prompt->answers << SaveAnswer::Discard;
    f.dialog->answers << other;
    f.trigger("openfile");
    QCOMPARE(f.prompt->asked, QStringList{"glider.tvm"});
    QCOMPARE(shownTitle(f), QStringLiteral("other - Tavimo editer"));
    f.click("Command1(0)");
    f.prompt->answers << SaveAnswer::Discard;
    f.trigger("newfile");
    QCOMPARE(shownTitle(f), QStringLiteral("無題 - Tavimo editer"));
}

void TestFileMenu::titleShowsAMarkerInTheNameAsItIs() {
    QTemporaryDir dir;
    WindowFixture f;
    f.click("Command1(0)");
    f.dialog->answers << dir.filePath("a[*]b.tvm");
    f.trigger("savenewfile");
    QCOMPARE(shownTitle(f), QStringLiteral("a[*]b.tvm - Tavimo editer"));
    f.click("Command1(0)");
    QCOMPARE(shownTitle(f), QStringLiteral("a[*]b.tvm* - Tavimo editer"));
}

// Closing with unsaved changes asks first; only キャンセル, or a save that does not happen,
// keeps the window open. Without changes, it closes without a question.
void TestFileMenu::closingAsksAboutUnsavedChanges_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<QString>("saveAs");  // the name asked for on 保存; "" cancels
    QTest::addColumn<bool>("closes");
    QTest::newRow("nothing to save") << false << SaveAnswer::Cancel << "" << true;
    QTest::newRow("save") << true << SaveAnswer::Save << "closing.tvm" << true;
    QTest::newRow("save, name cancelled") << true << SaveAnswer::Save << "" << false;
    QTest::newRow("do not save") << true << SaveAnswer::Discard << "" << true;
    QTest::newRow("cancel") << true << SaveAnswer::Cancel << "" << false;
}

void TestFileMenu::closingAsksAboutUnsavedChanges() {
    QFETCH(bool, changed);
    QFETCH(SaveAnswer, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QTemporaryDir dir;
    WindowFixture f;
    if (changed)
        f.click("Command1(0)");
    f.prompt->answers << answer;
    f.dialog->answers << (saveAs.isEmpty() ? QString() : dir.filePath(saveAs));

    QCOMPARE(f.window->close(), closes);
    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(f.prompt->asked, changed ? QStringList{"無題"} : QStringList());
    if (!saveAs.isEmpty())
        QCOMPARE(readFile(dir.filePath(saveAs)),
                 QByteArray::fromStdString(writeProject(f.project())));
    if (!closes)
        QCOMPARE(f.project().board(0, 0), 1);
}

// Opening a project of two pages over one of nine leaves nothing of the nine behind: a step
// and a transfer use the two pages alone.
void TestFileMenu::openedProjectBringsOnlyItsOwnPages() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("nine"), pagesFile(9, 1)));  // nine pages: every cell ON
    QVERIFY(writeFile(dir.filePath("two"), pagesFile(2, 2)));   // two pages: invert, invert
    FakeSerialPort *port = nullptr;
    WindowFixture f({}, fakeLink(&port));
    port->device = [](FakeSerialPort &p, const QByteArray &written) {
        if (p.written.size() % 2 == 0 && !written.isEmpty())
            p.arrive("k");
    };
    f.dialog->answers << dir.filePath("nine") << dir.filePath("two");
    f.trigger("openfile");
    QCOMPARE(f.project().pageCount, Value(9));
    f.trigger("openfile");
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), QStringLiteral("1/2"));
    for (int slot = 3; slot < kPageSlots; ++slot)
        QCOMPARE(f.project().conditions.actions[slot], Action::Nothing);

    f.click("Command13");  // two inverts cancel out; the nine ON pages would light every cell
    QCOMPARE(f.project().board, Board{});
    f.click("Command15");
    QTRY_COMPARE(f.control<QPlainTextEdit>("Text1")->toPlainText(), QStringLiteral("転送しました"));
    QCOMPARE(port->written.left(2), QByteArray("02"));
    QCOMPARE(port->written.size(), 18 + 6 * 2);
}

// A dialog that is cancelled changes nothing: the title and the next Save keep the file.
void TestFileMenu::cancelledDialogsKeepTheFileName() {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.tvm");
    WindowFixture f;
    f.click("Command1(0)");
    f.dialog->answers << kept;
    f.trigger("savenewfile");
    f.click("Command1(1)");

    f.dialog->answers << QString();
    f.trigger("savenewfile");  // cancelled
    f.prompt->answers << SaveAnswer::Discard;
    f.dialog->answers << QString();
    f.trigger("openfile");  // let the changes go, then cancel the dialog
    QCOMPARE(shownTitle(f), QStringLiteral("kept.tvm* - Tavimo editer"));
    QCOMPARE(boardText(f.project().board)[0], "##......");  // still there

    f.trigger("savefile");  // no question: the file is still kept.tvm
    QCOMPARE(f.dialog->asked, QStringList({"save", "save", "open"}));
    QCOMPARE(readFile(kept), QByteArray::fromStdString(writeProject(f.project())));
    QCOMPARE(shownTitle(f), QStringLiteral("kept.tvm - Tavimo editer"));
}

// A name typed without a dot, with the project filter left as it is, is saved as a project
// file; the title, the recent files and the next Save As all name that file.
void TestFileMenu::saveNamesAProjectAndSaveAsStartsThere() {
    QTemporaryDir dir;
    WindowFixture f;
    f.click("Command1(0)");
    f.dialog->answers << dir.filePath("R&D");
    f.trigger("savefile");

    QCOMPARE(f.dialog->starts, QList<SaveChoice>{SaveChoice{}});
    QVERIFY(!QFile::exists(dir.filePath("R&D")));
    QCOMPARE(readFile(dir.filePath("R&D.tvm")),
             QByteArray::fromStdString(writeProject(f.project())));
    QCOMPARE(shownTitle(f), QStringLiteral("R&D.tvm - Tavimo editer"));
    QCOMPARE(recentCaptions(f), QStringList{"&1 R&&D.tvm"});

    f.trigger("savenewfile");  // cancelled
    QCOMPARE(f.dialog->starts.last(), (SaveChoice{dir.filePath("R&D.tvm"), FileFilter::Project}));
}

// Recent files of the same name show the shortest end of their folders that tells them apart
// (the whole folder when only that does); the others show their name alone. '&' shows as
// itself.
void TestFileMenu::recentFilesTellNamesakesApart_data() {
    QTest::addColumn<QStringList>("files");  // most recent first
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("different names")
        << QStringList{"/p/a.tvm", "/q/b.tvm"} << QStringList{"&1 a.tvm", "&2 b.tvm"};
    QTest::newRow("one name in two folders")
        << QStringList{"/home/u/x/a.tvm", "/home/u/y/a.tvm", "/home/u/x/b.tvm"}
        << QStringList{"&1 a.tvm — x", "&2 a.tvm — y", "&3 b.tvm"};
    QTest::newRow("folders of the same name")
        << QStringList{"/h/p/lamps/a.tvm", "/h/q/lamps/a.tvm", "/h/q/old/a.tvm"}
        << QStringList{"&1 a.tvm — p/lamps", "&2 a.tvm — q/lamps", "&3 a.tvm — old"};
    QTest::newRow("a folder that ends another")
        << QStringList{"/x/a.tvm", "/y/x/a.tvm", "/a.tvm"}
        << QStringList{"&1 a.tvm — /x", "&2 a.tvm — /y/x", "&3 a.tvm — /"};
    QTest::newRow("an ampersand in a name")
        << QStringList{"/p/R&D.tvm"} << QStringList{"&1 R&&D.tvm"};
    QTest::newRow("an ampersand in the folders")
        << QStringList{"/h/p/R&D/a&b.tvm", "/h/q/R&D/a&b.tvm"}
        << QStringList{"&1 a&&b.tvm — p/R&&D", "&2 a&&b.tvm — q/R&&D"};
}

void TestFileMenu::recentFilesTellNamesakesApart() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, captions);
    auto settings = std::make_shared<QTemporaryDir>();
    {
        auto preferences = preferencesIn(*settings);
        for (auto file = files.crbegin(); file != files.crend(); ++file)
            preferences->addRecentFile(*file);
    }
    WindowFixture f({}, nullptr, settings);
    QCOMPARE(recentCaptions(f), captions);
}

QTEST_MAIN(TestFileMenu)
#include "tst_file_menu.moc"
