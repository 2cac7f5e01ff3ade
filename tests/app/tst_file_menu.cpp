// The file menu of the real window, by menu and by the desktop's shortcuts: what a file
// brings is shown at once, and a bad file changes nothing but the message line.

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "support/board_text.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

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

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestFileMenu : public QObject {
    Q_OBJECT

private slots:
    void openShowsTheFileOnPageOne();
    void badFileChangesNothingButTheMessage();
    void shortcutsRunTheCommands();
    void newReturnsToAnEmptyNormalProject();
};

void TestFileMenu::openShowsTheFileOnPageOne() {
    QTemporaryDir dir;
    const QString path = dir.filePath("life");
    QVERIFY(writeFile(path, kLifeFile));
    WindowFixture f;
    f.dialog->answers << path;
    f.control<QAction>("openfile")->trigger();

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
    QCOMPARE(f.state().board(1, 1), 1);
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
    const EditorState before = f.state();
    f.dialog->answers << path;
    f.control<QAction>("openfile")->trigger();
    QCOMPARE(f.state(), before);
    QCOMPARE(f.picture("Command1(5)"), CellPicture::On);
    QVERIFY(f.button("Option1(0)")->isChecked());
    const QString message = f.control<QPlainTextEdit>("Text1")->toPlainText();
    QVERIFY2(message.contains("broken.txt"), qPrintable(message));
}

void TestFileMenu::shortcutsRunTheCommands() {
    QTemporaryDir dir;
    const QString first = dir.filePath("first");
    const QString second = dir.filePath("second");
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
    QCOMPARE(f.state().board, Board{});

    f.dialog->answers << first;
    QTest::keySequence(f.window.get(), QKeySequence::Open);
    QCOMPARE(f.dialog->asked, QStringList({"save", "save", "open"}));
    QCOMPARE(boardText(f.state().board)[0], "##......");
    QCOMPARE(f.picture("Command1(1)"), CellPicture::On);
}

void TestFileMenu::newReturnsToAnEmptyNormalProject() {
    WindowFixture f;
    f.click("Command3");
    f.click("Command9");
    f.click("Option3(2)");
    f.click("Command11");
    f.click("Option1(1)");
    f.control<QAction>("newfile")->trigger();
    QCOMPARE(f.state().mode, kModeNormal);
    QVERIFY(f.button("Option1(0)")->isChecked());
    QVERIFY(f.control("Frame2")->isEnabled());
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), "1/1");
    QVERIFY(f.button("Option3(4)")->isChecked());
    for (int k = 0; k < 9; ++k)
        QCOMPARE(f.picture(QStringLiteral("Command6(%1)").arg(k)), CellPicture::Any);
    for (int n = 0; n < 64; ++n)
        QCOMPARE(f.picture(QStringLiteral("Command1(%1)").arg(n)), CellPicture::Off);
}

QTEST_MAIN(TestFileMenu)
#include "tst_file_menu.moc"
