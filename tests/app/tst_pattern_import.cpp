// "読み込む…" of the real window, through a scripted dialog: every pattern format comes in as one
// undo step, the Life rule of an RLE file switches to life mode in that same step, and a file
// that cannot be read changes nothing and says where the reading stopped.

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include "pattern_window.h"
#include "support/state_text.h"
#include "support/test_files.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Eight rows of eight with only the four corner cells lit; every test starts from it, so an
// import, or its undo, can be checked row by row.
const QStringList kStartRows{"#......#", "........", "........", "........",
                             "........", "........", "........", "#......#"};

}  // namespace

// QtTest runs each private slot as a test, and each slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class TestPatternImport : public QObject {
    Q_OBJECT

private slots:
    void importReadsEachFormat_data();
    void importReadsEachFormat();
    void importOfTheLifeRuleSwitchesModeInOneStep_data();
    void importOfTheLifeRuleSwitchesModeInOneStep();
    void importRefusesAndChangesNothing_data();
    void importRefusesAndChangesNothing();
    void cancelledImportChangesNothing();
};

void TestPatternImport::importReadsEachFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // In RLE, b is a dead cell, o a live one, $ ends a row, and a number repeats what follows: .O,
    // ..O, OOO, the same glider as the .cells row below.
    QTest::newRow(".rle") << "glider.rle" << QByteArray("#C a glider\nx = 3, y = 3\nbo$2bo$3o!\n");
    QTest::newRow(".cells") << "glider.cells" << QByteArray("!Name: Glider\n.O\n..O\nOOO\n");
    QTest::newRow(".lif") << "glider.lif" << QByteArray("#Life 1.06\n1 0\n2 1\n0 2\n1 2\n2 2\n");
    // Life 1.06 coordinates shifted by (4,5), with CRLF line ends; because it is compared with the
    // same rows as the other formats, the offset must not move the pattern.
    QTest::newRow(".life") << "glider.life"
                           << QByteArray("#Life 1.06\r\n5 5\r\n6 6\r\n4 7\r\n5 7\r\n6 7\r\n");
    // A suffix that names no format and a file with none must still be recognised by their
    // contents; the last also lacks a final newline.
    QTest::newRow("another suffix") << "glider.txt" << QByteArray(".#.\n..#\n###\n");
    QTest::newRow("no suffix") << "glider" << QByteArray("x = 3, y = 3\nbo$2bo$3o!");
}

void TestPatternImport::importReadsEachFormat() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(name), bytes));
    WindowFixture f;
    setBoard(f, kStartRows);
    // The history count is taken before the import so that the check below demands exactly one new
    // undo step.
    const int steps = f.document().history().count();
    // Queues the path for the scripted dialog, which answers the next import question with it.
    f.patternDialogs->imports << dir.filePath(name);
    f.trigger("importPattern");
    QCOMPARE(f.shownBoard(), kGliderRows);
    QCOMPARE(f.project().mode, Mode::Normal);
    QCOMPARE(f.document().history().count(), steps + 1);
    QCOMPARE(f.document().undoName(), QStringLiteral("読み込む"));
    // An empty message means the import reported nothing.
    QCOMPARE(message(f), QString());
}

void TestPatternImport::importOfTheLifeRuleSwitchesModeInOneStep_data() {
    QTest::addColumn<QString>("rule");
    QTest::newRow("B3/S23") << "B3/S23";
    // Lower case and a bounded-grid suffix still count as the Life rule, as does the older
    // survival/birth form 23/3.
    QTest::newRow("b3/s23:T8,8") << "b3/s23:T8,8";
    QTest::newRow("23/3") << "23/3";
}

// One undo step takes both the board and the mode back; redo brings both again.
void TestPatternImport::importOfTheLifeRuleSwitchesModeInOneStep() {
    QFETCH(QString, rule);
    QTemporaryDir dir;
    const QString path = dir.filePath("glider.rle");
    QVERIFY(writeFile(path, "x = 3, y = 3, rule = " + rule.toLatin1() + "\nbo$2bo$3o!\n"));
    WindowFixture f;
    setBoard(f, kStartRows);
    const int steps = f.document().history().count();
    f.patternDialogs->imports << path;
    f.trigger("importPattern");
    QCOMPARE(f.shownBoard(), kGliderRows);
    QCOMPARE(f.project().mode, Mode::Life);
    // The option button and the disabled frame show that the window's controls follow the mode,
    // not just the project.
    QVERIFY(f.button("Option1(1)")->isChecked());
    QVERIFY(!f.control("Frame2")->isEnabled());
    QCOMPARE(f.document().history().count(), steps + 1);
    f.trigger("undo");
    QCOMPARE(f.project().mode, Mode::Normal);
    QVERIFY(f.button("Option1(0)")->isChecked());
    QCOMPARE(f.shownBoard(), kStartRows);
    f.trigger("redo");
    QCOMPARE(f.project().mode, Mode::Life);
    QCOMPARE(f.shownBoard(), kGliderRows);
}

void TestPatternImport::importRefusesAndChangesNothing_data() {
    QTest::addColumn<QString>("name");
    // The sentinel "(none)" tells the test slot to leave the file unwritten.
    QTest::addColumn<QByteArray>("bytes");  // "(none)": no file at all
    QTest::addColumn<QString>("expected");
    QTest::newRow("another rule")
        << "day.rle" << QByteArray("x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n")
        << "「day.rle」を読み込めませんでした：1行目の22文字目：ルール B36/S23 は使えません"
           "（使えるのはライフゲームの B3/S23 だけです）";
    QTest::newRow("bad character")
        << "bad.rle" << QByteArray("#C fine\nx = 3, y = 3\nbo$2b?o!\n")
        << "「bad.rle」を読み込めませんでした：3行目の6文字目：「?」は模様に使えない文字です";
    QTest::newRow("too large")
        << "wide.cells" << QByteArray("!Name: wide\n.........O\nO\n")
        << "「wide.cells」を読み込めませんでした：8x8 に収まりません（10x2）";
    QTest::newRow("missing") << "none.rle" << QByteArray("(none)")
                             << "「none.rle」を読み込めませんでした：ファイルが見つかりません";
    QTest::newRow("larger than a pattern file")
        << "huge.rle" << QByteArray(1024 * 1024 + 1, '#')
        << "「huge.rle」を読み込めませんでした：模様のファイルとしては大きすぎます（1MB まで）";
}

void TestPatternImport::importRefusesAndChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    if (bytes != "(none)")
        QVERIFY(writeFile(dir.filePath(name), bytes));
    WindowFixture f;
    setBoard(f, kStartRows);
    const EditableState before = f.state();
    const int steps = f.document().history().count();
    f.patternDialogs->imports << dir.filePath(name);
    f.trigger("importPattern");
    QCOMPARE(message(f), expected);
    // Projects are compared through their text description, so any changed cell or mode shows up
    // in the failure output.
    QCOMPARE(describe(f.project()), describe(before.project));
    QCOMPARE(f.document().history().count(), steps);
    // a good import afterwards takes the message back
    QVERIFY(writeFile(dir.filePath("good.cells"), "O\n"));
    f.patternDialogs->imports << dir.filePath("good.cells");
    f.trigger("importPattern");
    QCOMPARE(message(f), QString());
}

void TestPatternImport::cancelledImportChangesNothing() {
    WindowFixture f;
    setBoard(f, kStartRows);
    const int steps = f.document().history().count();
    // With no path queued, the scripted dialog answers as if cancelled; asked records that the
    // import question was still put once.
    f.trigger("importPattern");
    QCOMPARE(f.patternDialogs->asked, QStringList{"import"});
    QCOMPARE(f.document().history().count(), steps);
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPatternImport)
#include "tst_pattern_import.moc"
