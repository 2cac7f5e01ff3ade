// The board on the clipboard in the real window: copy puts RLE, plain text and the lamps there,
// and paste and a drop read every format into the board as one undo step, or change nothing and
// say why in the message line.

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "app/pattern_clipboard.h"
#include "app/pattern_controls.h"
#include "pattern_window.h"
#include "patterns/board_picture.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"
#include "support/state_text.h"
#include "support/test_files.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Three lamps in the top-left corner and one near the bottom right.
const QStringList kStartRows{"###.....", "#.......", "........", "........",
                             "........", "........", "........", "......#."};

void putOnClipboard(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
}

QImage asRgb(const QImage &image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Drops data on the board's frame as the desktop does: enter, then drop. Whether it was taken.
// Drags data onto the board and drops it there, the source offering actions; true when the
// board took it, as a copy (a move would have the source delete what it gave).
bool drop(WindowFixture &f, QMimeData &data, Qt::DropActions actions = Qt::CopyAction) {
    QWidget *board = f.control("Frame1");
    const QPoint where = f.control("Command1(9)")->geometry().center();
    QDragEnterEvent enter(where, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(where), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &dropped);
    return dropped.isAccepted() && enter.dropAction() == Qt::CopyAction &&
           dropped.dropAction() == Qt::CopyAction;
}

}  // namespace

class TestPatternClipboard : public QObject {
    Q_OBJECT

private slots:
    void copyPutsRleCellsAndPicture_data();
    void copyPutsRleCellsAndPicture();
    void copyInTheMessageLineCopiesItsText();
    void pasteReadsEveryFormat_data();
    void pasteReadsEveryFormat();
    void pasteRefusesAndChangesNothing_data();
    void pasteRefusesAndChangesNothing();
    void goodPasteTakesBackTheFailure();
    void dropOfAFileOrATextFillsTheBoard();
    void dropOfABadFileChangesNothing();
    void dropIsTakenAsACopy();
    void linksElsewhereBringNothing();
};

void TestPatternClipboard::copyPutsRleCellsAndPicture_data() {
    QTest::addColumn<bool>("life");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("normal mode, menu") << false << false;
    QTest::newRow("life mode, Ctrl+C") << true << true;
}

// RLE as the text (with the rule in life mode), the plain text beside it, and the lamps as the
// window shows them.
void TestPatternClipboard::copyPutsRleCellsAndPicture() {
    QFETCH(bool, life);
    QFETCH(bool, byKey);
    WindowFixture f;
    if (life)
        f.click("Option1(1)");
    setBoard(f, kGliderRows);
    QGuiApplication::clipboard()->clear();
    if (byKey) {
        f.control("Command1(0)")->setFocus();
        press(QKeySequence(Qt::CTRL | Qt::Key_C));
    } else {
        f.trigger("copyBoard");
    }
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    const Board board = boardFrom(kGliderRows);
    QCOMPARE(data->text(),
             QString::fromStdString(writeRle(board, life ? Mode::Life : Mode::Normal, "")));
    QCOMPARE(data->text().contains("rule = B3/S23:T8,8"), life);
    QCOMPARE(data->data(kCellsMimeType), QByteArray::fromStdString(writePlainText(board, "")));
    QCOMPARE(asRgb(data->imageData().value<QImage>()),
             asRgb(boardPicture(board, lampPicturesOf(testPictures()), 1)));
    // and what was copied pastes back
    setBoard(f, QStringList(8, "........"));
    f.trigger("pasteBoard");
    QCOMPARE(f.shownBoard(), kGliderRows);
}

// Selected text in the message line, or in a line of the panel "説明", is what Ctrl+C copies
// while it has the focus.
void TestPatternClipboard::copyInTheMessageLineCopiesItsText() {
    WindowFixture f;
    putOnClipboard("x = 12, y = 9\n12o!");
    f.trigger("pasteBoard");
    auto *line = f.control<QPlainTextEdit>("Text1");
    line->setFocus();
    line->selectAll();
    press(QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(QGuiApplication::clipboard()->text(), line->toPlainText());

    f.trigger("explain");
    auto *heading = f.window->findChild<QLabel *>("explainedCell");
    QVERIFY(heading != nullptr);
    QTRY_VERIFY(!heading->text().isEmpty());
    heading->setFocus();
    heading->setSelection(0, 3);
    press(QKeySequence(Qt::CTRL | Qt::Key_C));
    QCOMPARE(QGuiApplication::clipboard()->text(), heading->text().left(3));
}

void TestPatternClipboard::pasteReadsEveryFormat_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("RLE") << "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n";
    QTest::newRow("RLE, CR LF, no !") << "x = 3, y = 3\r\nbo$2bo$\r\n3o\r\n";
    QTest::newRow("plain text") << "!Name: Glider\n!\n.O.\n..O\nOOO\n";
    QTest::newRow("Life 1.06") << "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n";
    QTest::newRow("rows of 0 and 1") << "01000000\n00100000\n11100000\n";
    QTest::newRow("rows of . and #") << ".#.\n..#\n###\n";
    QTest::newRow("rows of . and *") << ".*.\n..*\n***";
    QTest::newRow("rows of . and O") << ".O.\n..O\nOOO\n";
}

// Whatever the format, the glider lands in the top-left corner, as one step called 貼り付け.
void TestPatternClipboard::pasteReadsEveryFormat() {
    QFETCH(QString, text);
    WindowFixture f;
    setBoard(f, kStartRows);
    const int steps = f.document().history().count();
    putOnClipboard(text);
    f.control("Command1(0)")->setFocus();
    press(QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(f.shownBoard(), kGliderRows);
    QCOMPARE(f.document().history().count(), steps + 1);
    QCOMPARE(f.document().undoName(), QStringLiteral("貼り付け"));
    QCOMPARE(f.project().mode, Mode::Normal);  // a paste brings the board only
    f.trigger("undo");
    QCOMPARE(f.shownBoard(), kStartRows);
}

void TestPatternClipboard::pasteRefusesAndChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("too large") << "x = 12, y = 9\n12o!"
                               << "模様を貼り付けられませんでした：8x8 に収まりません（12x9）";
    QTest::newRow("too large by its rows")
        << "..........#\n"
        << "模様を貼り付けられませんでした：8x8 に収まりません（11x1）";
    QTest::newRow("bad character")
        << ".#.\n.?#\n"
        << "模様を貼り付けられませんでした：2行目の2文字目：「?」は模様に使えない文字です";
    QTest::newRow("another rule")
        << "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!"
        << "模様を貼り付けられませんでした：1行目の22文字目：ルール B36/S23 は使えません"
           "（使えるのはライフゲームの B3/S23 だけです）";
    QTest::newRow("nothing") << ""
                             << "クリップボードに模様がありません";
}

void TestPatternClipboard::pasteRefusesAndChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    WindowFixture f;
    setBoard(f, kStartRows);
    const EditableState before = f.state();
    const int steps = f.document().history().count();
    if (text.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        putOnClipboard(text);
    f.trigger("pasteBoard");
    QCOMPARE(message(f), expected);
    QCOMPARE(describe(f.project()), describe(before.project));
    QCOMPARE(f.document().history().count(), steps);
    QCOMPARE(f.shownBoard(), kStartRows);
}

// A good paste takes back the failure of the one before from the message line.
void TestPatternClipboard::goodPasteTakesBackTheFailure() {
    WindowFixture f;
    putOnClipboard("x = 12, y = 9\n12o!");
    f.trigger("pasteBoard");
    QVERIFY(!message(f).isEmpty());
    putOnClipboard(".#.\n..#\n###\n");
    f.trigger("pasteBoard");
    QCOMPARE(message(f), QString());
    QCOMPARE(f.shownBoard(), kGliderRows);

    // and so does a good import after a failed paste: the pattern commands share the line
    putOnClipboard("x = 12, y = 9\n12o!");
    f.trigger("pasteBoard");
    QVERIFY(!message(f).isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath("dot.cells");
    QVERIFY(writeFile(path, "O\n"));
    f.patternDialogs->imports << path;
    f.trigger("importPattern");
    QCOMPARE(f.shownBoard(), rows({{0, "#......."}}));
    QCOMPARE(message(f), QString());
}

// A pattern file dropped on the board is read by its suffix; a dropped text by what it shows.
void TestPatternClipboard::dropOfAFileOrATextFillsTheBoard() {
    QTemporaryDir dir;
    const QString path = dir.filePath("glider.lif");
    QVERIFY(writeFile(path, "#Life 1.06\n1 0\n2 1\n0 2\n1 2\n2 2\n"));
    WindowFixture f;
    setBoard(f, kStartRows);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    QVERIFY(drop(f, file));
    QCOMPARE(f.shownBoard(), kGliderRows);
    QCOMPARE(f.document().undoName(), QStringLiteral("ドロップ"));

    QMimeData text;
    text.setText("!Name: dot\nO\n");
    QVERIFY(drop(f, text));
    QCOMPARE(f.shownBoard(), rows({{0, "#......."}}));
    f.trigger("undo");
    QCOMPARE(f.shownBoard(), kGliderRows);
}

void TestPatternClipboard::dropOfABadFileChangesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.rle");
    QVERIFY(writeFile(path, "x = 9, y = 1\n9o!\n"));
    WindowFixture f;
    setBoard(f, kStartRows);
    const int steps = f.document().history().count();
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    drop(f, file);
    QCOMPARE(message(f),
             QStringLiteral("「wide.rle」を読み込めませんでした：8x8 に収まりません（9x1）"));
    QCOMPARE(f.shownBoard(), kStartRows);
    QCOMPARE(f.document().history().count(), steps);
    QMimeData image;
    image.setImageData(QImage(4, 4, QImage::Format_RGB32));
    QVERIFY(!drop(f, image));  // no pattern in it: not taken
}

// An editor or a file manager offers its drag as a move first; the board takes a copy, so
// that the source keeps what was dragged.
void TestPatternClipboard::dropIsTakenAsACopy() {
    WindowFixture f;
    setBoard(f, kStartRows);
    QMimeData text;
    text.setText("!Name: dot\nO\n");
    QVERIFY(drop(f, text, Qt::CopyAction | Qt::MoveAction));
    QCOMPARE(f.shownBoard(), rows({{0, "#......."}}));
    QMimeData moveOnly;
    moveOnly.setText("!Name: dot\n.O\n");
    QVERIFY(!drop(f, moveOnly, Qt::MoveAction));
    QCOMPARE(f.shownBoard(), rows({{0, "#......."}}));
}

// A web address or a remote file brings no pattern, though its text comes with it.
void TestPatternClipboard::linksElsewhereBringNothing() {
    WindowFixture f;
    setBoard(f, kStartRows);
    const int steps = f.document().history().count();
    QMimeData link;
    link.setUrls({QUrl("https://example.org/glider.rle")});
    link.setText("https://example.org/glider.rle");
    QVERIFY(!drop(f, link));
    QCOMPARE(f.shownBoard(), kStartRows);
    QCOMPARE(f.document().history().count(), steps);
}

QTEST_MAIN(TestPatternClipboard)
#include "tst_pattern_clipboard.moc"
