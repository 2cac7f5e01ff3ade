// "書き出す…" of the real window, through scripted dialogs: every type goes to its file (pictures
// decoded and compared), a GIF of the run at the run's speed with one whole loop on offer and a
// way to stop it, a name completed with its type's suffix, and a write that fails says why.

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/pattern_controls.h"
#include "link/wire_format.h"
#include "model/random_source.h"
#include "pattern_window.h"
#include "patterns/board_picture.h"
#include "patterns/c_header.h"
#include "patterns/gif_frames.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"
#include "patterns/run_gif.h"
#include "support/test_files.h"
#include "trial/run_recording.h"

Q_DECLARE_METATYPE(tavimo::ExportFormat)

using namespace tavimo;
using namespace tavimo::test;

namespace {

// A window in life mode with the glider, its project saved as glider.tvm in dir.
void setUpGlider(WindowFixture &f, const QTemporaryDir &dir) {
    f.click("Option1(1)");
    setBoard(f, kGliderRows);
    f.document().markSaved(dir.filePath("glider.tvm"));
}

LampPictures windowLamps() {
    return lampPicturesOf(testPictures());
}

// The picture of board as the GIF's palette shows it: a GIF of that board alone, decoded.
QImage gifPicture(const Board &board, int scale) {
    return decodeGif(writeRunGif({board}, windowLamps(), scale, 10)).frames.at(0).picture;
}

// The glider's boards after 0..steps life steps.
std::vector<Board> gliderRun(int steps) {
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom(kGliderRows);
    SeededRandomSource unused(1);
    return recordRun(project, steps, unused).boards;
}

}  // namespace

class TestPatternExport : public QObject {
    Q_OBJECT

private slots:
    void exportWritesTextTypes_data();
    void exportWritesTextTypes();
    void exportWritesPicturesAtTheirScale_data();
    void exportWritesPicturesAtTheirScale();
    void exportWritesTheRunAsGif();
    void gifOffersOneWholeLoop();
    void gifOfARandomRunOffersNoLoop();
    void gifCanBeStopped();
    void exportNameGetsItsSuffixAndAsksBeforeReplacing();
    void exportFailureIsTold();
};

void TestPatternExport::exportWritesTextTypes_data() {
    QTest::addColumn<ExportFormat>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bitOrder");
    QTest::newRow("RLE") << ExportFormat::Rle << "out.rle" << 0;
    QTest::newRow(".cells") << ExportFormat::PlainText << "out.cells" << 0;
    QTest::newRow("SVG") << ExportFormat::Svg << "out.svg" << 0;
    QTest::newRow("C header, bit 7")
        << ExportFormat::CHeader << "out.h" << int(RowBitOrder::LeftmostInBit7);
    QTest::newRow("C header, bit 0")
        << ExportFormat::CHeader << "out.h" << int(RowBitOrder::LeftmostInBit0);
}

// Each text type holds the board of the window, named after the project and the file.
void TestPatternExport::exportWritesTextTypes() {
    QFETCH(ExportFormat, format);
    QFETCH(QString, name);
    QFETCH(int, bitOrder);
    QTemporaryDir dir;
    WindowFixture f;
    setUpGlider(f, dir);
    const QString path = dir.filePath(name);
    f.patternDialogs->exports << ExportChoice{path, format};
    ExportOptions options;
    options.bitOrder = static_cast<RowBitOrder>(bitOrder);
    f.patternDialogs->options << options;
    f.trigger("exportBoard");
    const Project &project = f.project();
    QByteArray expected;
    switch (format) {
        case ExportFormat::Rle:
            expected = QByteArray::fromStdString(writeRle(project.board, Mode::Life, "glider.tvm"));
            QVERIFY(expected.contains("rule = B3/S23:T8,8"));
            break;
        case ExportFormat::PlainText:
            expected = QByteArray::fromStdString(writePlainText(project.board, "out"));
            break;
        case ExportFormat::Svg:
            expected = boardSvg(project.board, "out");
            break;
        default:
            expected = QByteArray::fromStdString(writeCHeader(
                project, static_cast<RowBitOrder>(bitOrder), conditionRecord, "glider.tvm"));
    }
    QCOMPARE(readFile(path), expected);
    QCOMPARE(message(f), QStringLiteral("「%1」に書き出しました").arg(name));
    QCOMPARE(f.patternDialogs->asked, format == ExportFormat::CHeader
                                          ? QStringList({"export", "options"})
                                          : QStringList{"export"});
}

void TestPatternExport::exportWritesPicturesAtTheirScale_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("4x") << 4;
}

// A PNG of the window's own lamps, 33 pixels a lamp at 1x.
void TestPatternExport::exportWritesPicturesAtTheirScale() {
    QFETCH(int, scale);
    QTemporaryDir dir;
    WindowFixture f;
    setUpGlider(f, dir);
    const QString path = dir.filePath("out.png");
    f.patternDialogs->exports << ExportChoice{path, ExportFormat::Png};
    ExportOptions options;
    options.scale = scale;
    f.patternDialogs->options << options;
    f.trigger("exportBoard");
    const QImage written(path);
    QCOMPARE(written.size(), QSize(264 * scale, 264 * scale));
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             boardPicture(f.project().board, windowLamps(), scale));
}

// The run from the board, one frame a step, each exactly the board of its step, shown as long
// as a step of the speed chosen in 実行 takes; written on its own thread, with its progress.
void TestPatternExport::exportWritesTheRunAsGif() {
    QTemporaryDir dir;
    WindowFixture f;
    setUpGlider(f, dir);
    f.trigger("speed(20)");
    const QString path = dir.filePath("run.gif");
    f.patternDialogs->exports << ExportChoice{path, ExportFormat::Gif};
    ExportOptions options;
    options.scale = 2;
    options.steps = 40;
    f.patternDialogs->options << options;
    f.trigger("exportBoard");
    QVERIFY(!f.control<QAction>("exportBoard")->isEnabled());
    QTRY_COMPARE(message(f), QStringLiteral("「run.gif」に書き出しました"));
    QVERIFY(f.control<QAction>("exportBoard")->isEnabled());
    QCOMPARE(f.patternDialogs->offers.at(0).speed, 20);
    QCOMPARE(f.patternDialogs->progressFrames, 41);
    QVERIFY(!f.patternDialogs->progressDone.isEmpty());
    QVERIFY(f.patternDialogs->progressDone.last() < 41);
    QVERIFY(!f.patternDialogs->progressShown);
    const DecodedGif gif = decodeGif(readFile(path));
    QVERIFY(gif.ok);
    QVERIFY(gif.loopsForEver);
    const std::vector<Board> boards = gliderRun(40);
    QCOMPARE(gif.frames.size(), boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        QCOMPARE(gif.frames[i].picture, gifPicture(boards[i], 2));
        QCOMPARE(gif.frames[i].delay, 5);
    }
}

// The glider on the torus comes back after 32 steps: one whole loop is boards 0..31. The GIF
// starts from the board the loop was worked out for, even when a step comes while the options
// are shown (as a run that goes on behind the dialog makes them).
void TestPatternExport::gifOffersOneWholeLoop() {
    QTemporaryDir dir;
    WindowFixture f;
    setUpGlider(f, dir);
    const QString path = dir.filePath("loop.gif");
    f.patternDialogs->exports << ExportChoice{path, ExportFormat::Gif};
    ExportOptions options;
    options.wholeLoop = true;
    f.patternDialogs->options << options;
    f.patternDialogs->whileAskingOptions = [&f] { f.trigger("trialStep"); };
    f.trigger("exportBoard");
    QTRY_COMPARE(message(f), QStringLiteral("「loop.gif」に書き出しました"));
    QCOMPARE(f.patternDialogs->offers.at(0).wholeLoopSteps, 31);
    const DecodedGif gif = decodeGif(readFile(path));
    QCOMPARE(gif.frames.size(), std::size_t{32});
    QCOMPARE(gif.frames.front().picture, gifPicture(gliderRun(0).front(), 1));
    QCOMPARE(gif.frames.back().picture, gifPicture(gliderRun(31).back(), 1));
}

void TestPatternExport::gifOfARandomRunOffersNoLoop() {
    QTemporaryDir dir;
    WindowFixture f({0.5});
    f.document().editShownPage(QStringLiteral("set up"), [](Pattern &pattern, Action &action) {
        pattern.fill(kPatternAny);
        action = Action::Random;
    });
    f.patternDialogs->exports << ExportChoice{dir.filePath("random.gif"), ExportFormat::Gif};
    ExportOptions options;
    options.steps = 5;
    f.patternDialogs->options << options;
    f.trigger("exportBoard");
    QTRY_COMPARE(message(f), QStringLiteral("「random.gif」に書き出しました"));
    QCOMPARE(f.patternDialogs->offers.at(0).wholeLoopSteps, -1);
    QCOMPARE(decodeGif(readFile(dir.filePath("random.gif"))).frames.size(), std::size_t{6});
}

// Stopped at once: no file, the progress gone, the item usable again.
void TestPatternExport::gifCanBeStopped() {
    QTemporaryDir dir;
    WindowFixture f({0.5});
    f.document().editShownPage(QStringLiteral("set up"), [](Pattern &pattern, Action &action) {
        pattern.fill(kPatternAny);
        action = Action::Random;
    });
    const QString path = dir.filePath("long.gif");
    f.patternDialogs->exports << ExportChoice{path, ExportFormat::Gif};
    ExportOptions options;
    options.scale = 4;
    options.steps = kMostRecordedSteps;
    f.patternDialogs->options << options;
    f.trigger("exportBoard");
    QVERIFY(f.patternDialogs->progressShown);
    f.patternDialogs->cancel();
    QTRY_COMPARE(message(f), QStringLiteral("書き出しを中止しました"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!f.patternDialogs->progressShown);
    QVERIFY(f.control<QAction>("exportBoard")->isEnabled());
}

// A name without a dot gets the type's suffix; a file that only the suffix names is asked
// about, and a "no" shows the dialog again. A suffix typed in the name wins over the type.
void TestPatternExport::exportNameGetsItsSuffixAndAsksBeforeReplacing() {
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("board.cells"), "old"));
    WindowFixture f;
    setUpGlider(f, dir);
    f.patternDialogs->exports << ExportChoice{dir.filePath("board"), ExportFormat::PlainText}
                              << ExportChoice{dir.filePath("other.rle"), ExportFormat::PlainText};
    f.patternDialogs->replaceAnswers << false;
    f.trigger("exportBoard");
    QCOMPARE(f.patternDialogs->replaceAsked, QStringList{dir.filePath("board.cells")});
    QCOMPARE(f.patternDialogs->asked, QStringList({"export", "export"}));
    QCOMPARE(readFile(dir.filePath("board.cells")), QByteArray("old"));
    QVERIFY(readFile(dir.filePath("other.rle")).startsWith("#C Tavimo editer: glider.tvm\n"));

    f.patternDialogs->exports << ExportChoice{dir.filePath("board"), ExportFormat::PlainText};
    f.patternDialogs->replaceAnswers << true;
    f.trigger("exportBoard");
    QVERIFY(readFile(dir.filePath("board.cells")).startsWith("!Name: board\n"));
    // the next export starts where this one went, with its type
    f.trigger("exportBoard");
    QCOMPARE(f.patternDialogs->exportStarts.last(),
             (ExportChoice{dir.filePath("glider.cells"), ExportFormat::PlainText}));
}

void TestPatternExport::exportFailureIsTold() {
    QTemporaryDir dir;
    WindowFixture f;
    setUpGlider(f, dir);
    f.patternDialogs->exports << ExportChoice{dir.filePath("none/out.rle"), ExportFormat::Rle};
    f.trigger("exportBoard");
    QCOMPARE(message(f),
             QStringLiteral("「out.rle」に書き出せませんでした：保存先のフォルダーがありません"));
}

QTEST_MAIN(TestPatternExport)
#include "tst_pattern_export.moc"
