// tavimo export and import end to end: every type written as the window writes it (pictures
// decoded, with the editor's own lamps built in or others from --lamps), a pattern file made a
// project, and every mistake one line with its exit status, in Japanese and in English.

#include <QImage>
#include <QRegularExpression>

#include "cli_rig.h"
#include "link/wire_format.h"
#include "patterns/board_picture.h"
#include "patterns/c_header.h"
#include "patterns/gif_frames.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"
#include "patterns/run_gif.h"
#include "project/project_format.h"
#include "support/test_files.h"
#include "trial/run_recording.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The editor's lamps, which the build puts beside the programs.
LampPictures editorLamps() {
    const QString folder = QCoreApplication::applicationDirPath();
    return {QImage(folder + "/0.bmp"), QImage(folder + "/1.bmp"), QColor(192, 192, 192)};
}

Project lifeGlider() {
    return projectFrom(glider(), 1, QString());
}

std::vector<Board> gliderRun(int steps) {
    SeededRandomSource unused(1);
    return recordRun(lifeGlider(), steps, unused).boards;
}

QImage gifPicture(const Board &board, const LampPictures &lamps, int scale) {
    return decodeGif(writeRunGif({board}, lamps, scale, 10)).frames.at(0).picture;
}

QByteArray bytesOf(const std::string &text) {
    return QByteArray::fromStdString(text);
}

}  // namespace

class TestCliPatterns : public QObject {
    Q_OBJECT

private slots:
    void exportWritesTextTypes_data() {
        QTest::addColumn<QStringList>("arguments");  // after "export glider.tvm"
        QTest::addColumn<QString>("output");         // the file written; "" for standard output
        QTest::addColumn<QByteArray>("expected");
        const Project project = lifeGlider();
        QTest::newRow("rle to standard output")
            << QStringList{"--format", "rle"} << ""
            << bytesOf(writeRle(project.board, Mode::Life, "glider.tvm"));
        QTest::newRow("cells by the suffix of -o") << QStringList{"-o", "out.cells"} << "out.cells"
                                                   << bytesOf(writePlainText(project.board, "out"));
        QTest::newRow("svg") << QStringList{"--format", "svg"} << ""
                             << boardSvg(project.board, "glider");
        QTest::newRow("c, bit 0") << QStringList{"--format", "c",  "--bit-order",
                                                 "0",        "-o", "board.h"}
                                  << "board.h"
                                  << bytesOf(writeCHeader(project, RowBitOrder::LeftmostInBit0,
                                                          conditionRecord, "glider.tvm"));
    }
    void exportWritesTextTypes() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QByteArray, expected);
        CliRig rig;
        const QString file = rig.writeFile("glider.tvm", lifeGlider());
        const CliResult result = rig.run(QStringList{"export", file} + arguments);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(output.isEmpty() ? result.out.toUtf8() : readFile(rig.path(output)), expected);
    }

    // The editor's lamps are built in: a PNG and a GIF need no pictures on the disk.
    void picturesUseTheEditorsLamps() {
        CliRig rig;
        const QString file = rig.writeFile("glider.tvm", lifeGlider());
        QCOMPARE(rig.run({"export", file, "-o", "board.png", "--scale", "2"}).exitCode, 0);
        const QImage png(rig.path("board.png"));
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 boardPicture(lifeGlider().board, editorLamps(), 2));

        const CliResult gif = rig.run(
            {"export", file, "--format", "gif", "--steps", "8", "--speed", "10", "-o", "run.gif"});
        QCOMPARE(gif.exitCode, 0);
        const DecodedGif decoded = decodeGif(readFile(rig.path("run.gif")));
        const std::vector<Board> boards = gliderRun(8);
        QCOMPARE(decoded.frames.size(), boards.size());
        for (std::size_t i = 0; i < boards.size(); ++i) {
            QCOMPARE(decoded.frames[i].picture, gifPicture(boards[i], editorLamps(), 1));
            QCOMPARE(decoded.frames[i].delay, 10);
        }
    }

    void wholeLoopAndOtherLamps() {
        CliRig rig;
        const QString file = rig.writeFile("glider.tvm", lifeGlider());
        LampPictures flat;
        flat.off = QImage(29, 29, QImage::Format_RGB32);
        flat.off.fill(QColor(0, 0, 90));
        flat.on = QImage(29, 29, QImage::Format_RGB32);
        flat.on.fill(QColor(0, 220, 255));
        QVERIFY(flat.off.save(rig.path("0.bmp")) && flat.on.save(rig.path("1.bmp")));
        const CliResult result =
            rig.run({"export", file, "-o", "loop.gif", "--whole-loop", "--lamps", rig.path(".")});
        QCOMPARE(result.err, QString());
        const DecodedGif decoded = decodeGif(readFile(rig.path("loop.gif")));
        QCOMPARE(decoded.frames.size(), std::size_t{32});
        QCOMPARE(decoded.frames[5].picture, boardPicture(gliderRun(5).back(), flat, 1));
    }

    // A pattern file becomes a project whose board is the pattern; the Life rule gives life mode.
    void importMakesAProject_data() {
        QTest::addColumn<QByteArray>("pattern");
        QTest::addColumn<int>("mode");
        QTest::newRow("RLE with the Life rule")
            << QByteArray("x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!") << int(Mode::Life);
        QTest::newRow("RLE without a rule")
            << QByteArray("x = 3, y = 3\nbo$2bo$3o!") << int(Mode::Normal);
    }
    void importMakesAProject() {
        QFETCH(QByteArray, pattern);
        QFETCH(int, mode);
        CliRig rig;
        QVERIFY(writeFile(rig.path("glider.rle"), pattern));
        Project expected;
        expected.board = lifeGlider().board;
        expected.mode = static_cast<Mode>(mode);
        const CliResult written = rig.run({"import", rig.path("glider.rle"), "-o", "g.tvm"});
        QCOMPARE(written.err, QString());
        QCOMPARE(written.exitCode, 0);
        QCOMPARE(readFile(rig.path("g.tvm")), bytesOf(writeProject(expected)));
        const CliResult out = rig.run({"import", rig.path("glider.rle")});
        QCOMPARE(out.out.toUtf8(), bytesOf(writeProject(expected)));
    }

    void mistakes_data() {
        QTest::addColumn<QStringList>("arguments");  // "FILE" stands for the glider's project
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("locale");
        const QString ja = QStringLiteral("C.UTF-8");
        QTest::newRow("no file")
            << QStringList{"export", "--format", "rle"} << 2
            << "tavimo export: 書き出すプロジェクトファイルを1つ指定してください" << ja;
        QTest::newRow("no format")
            << QStringList{"export", "FILE"} << 2
            << "tavimo export: --format で形式を指定してください（rle、cells、png、svg、gif、c）"
            << ja;
        QTest::newRow("unknown format")
            << QStringList{"export", "FILE", "--format", "jpg"} << 2
            << "tavimo export: --format は rle、cells、png、svg、gif、c のどれかです: jpg" << ja;
        QTest::newRow("scale too large")
            << QStringList{"export", "FILE", "--format", "png", "--scale", "5"} << 2
            << "tavimo export: --scale には 1 から 4 までの整数を指定してください: 5" << ja;
        QTest::newRow("scale of a text")
            << QStringList{"export", "FILE", "--format", "rle", "--scale", "2"} << 2
            << "tavimo export: --scale は png, gif の形式にだけ使えます" << ja;
        QTest::newRow("steps and a whole loop")
            << QStringList{"export", "FILE", "--format", "gif", "--steps", "4", "--whole-loop"} << 2
            << "tavimo export: --steps と --whole-loop は一緒に使えません" << ja;
        QTest::newRow("too many steps")
            << QStringList{"export", "FILE", "--format", "gif", "--steps", "10001"} << 2
            << "tavimo export: --steps には 1 から 10000 までの整数を指定してください: 10001" << ja;
        QTest::newRow("bit order")
            << QStringList{"export", "FILE", "--format", "c", "--bit-order", "3"} << 2
            << "tavimo export: --bit-order は 7 か 0 です: 3" << ja;
        QTest::newRow("missing project")
            << QStringList{"export", "none.tvm", "--format", "rle"} << 1
            << "tavimo export: 「none.tvm」を開けませんでした：ファイルが見つかりません" << ja;
        QTest::newRow("no loop to show")
            << QStringList{"export", "RANDOM", "--format", "gif", "--whole-loop"} << 1
            << "tavimo export: 10000 手以内にくり返す盤面ではありません" << ja;
        QTest::newRow("no lamps there")
            << QStringList{"export", "FILE", "--format", "png", "--lamps", "/nowhere"} << 1
            << "tavimo export: ランプの画像 /nowhere/0.bmp を読み込めません" << ja;
        QTest::newRow("no folder to write to")
            << QStringList{"export", "FILE", "-o", "none/out.rle"} << 1
            << "tavimo export: 「out.rle」に書き出せませんでした：保存先のフォルダーがありません"
            << ja;
        QTest::newRow("import without a file")
            << QStringList{"import"} << 2
            << "tavimo import: 読み込む模様のファイルを1つ指定してください" << ja;
        QTest::newRow("import of another rule")
            << QStringList{"import", "DAY"} << 1
            << "tavimo import: 「day.rle」を読み込めませんでした：1行目の22文字目：ルール B36/S23 "
               "は使えません（使えるのはライフゲームの B3/S23 だけです）"
            << ja;
        QTest::newRow("import of another rule, in English")
            << QStringList{"import", "DAY"} << 1
            << "tavimo import: Could not read \"day.rle\": Line 1, column 22: The rule B36/S23 "
               "cannot be used (only the Game of Life, B3/S23, can)"
            << "en_US.UTF-8";
        QTest::newRow("too large, in English")
            << QStringList{"import", "WIDE"} << 1
            << "tavimo import: Could not read \"wide.cells\": Does not fit 8x8 (10x1)"
            << "en_US.UTF-8";
    }
    void mistakes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        QFETCH(QString, locale);
        CliRig rig;
        const QString file = rig.writeFile("glider.tvm", lifeGlider());
        const QString random =
            rig.writeFile("random.tvm", projectFrom(glider(), 0, "1:222222222:3"));
        QVERIFY(writeFile(rig.path("day.rle"), "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!"));
        QVERIFY(writeFile(rig.path("wide.cells"), ".........O\n"));
        arguments.replaceInStrings(QRegularExpression("^FILE$"), file);
        arguments.replaceInStrings(QRegularExpression("^RANDOM$"), random);
        arguments.replaceInStrings(QRegularExpression("^DAY$"), rig.path("day.rle"));
        arguments.replaceInStrings(QRegularExpression("^WIDE$"), rig.path("wide.cells"));
        const CliResult result = rig.run(arguments, locale);
        QCOMPARE(result.errLines(), QStringList{error});
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.out, QString());
    }
};

QTEST_GUILESS_MAIN(TestCliPatterns)
#include "tst_cli_patterns.moc"
