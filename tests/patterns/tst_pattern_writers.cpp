// The pattern writers: the exact texts they write, and that what they write reads back as the
// same board, on 100 000 random boards.

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <random>

#include "link/wire_format.h"
#include "pattern_fixtures.h"
#include "patterns/board_export.h"
#include "patterns/board_picture.h"
#include "patterns/c_header.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Cell n takes bit n of a single 64-bit draw, so every cell is 0 or 1. The values a project file
// may bring beyond 1 are not tried here.
Board randomBoard(std::mt19937_64 &random) {
    Board board;
    const std::uint64_t bits = random();
    for (int n = 0; n < kBoardCells; ++n)
        board.at(n) = static_cast<Value>((bits >> n) & 1U);
    return board;
}

// Page 1 and page 3 in use, the rest not.
Project projectWithTwoPages() {
    Project project;
    project.board = boardFrom(gliderRows());
    // Patterns are indexed (column, row): row 0 reads "# . *" and row 1 ". . #", as the header
    // test later prints them. Page 3 gets only an action, so it keeps its default pattern, which
    // the header shows as all "*".
    Pattern &first = project.conditions.patterns[1];
    first(0, 0) = kPatternOn;
    first(1, 0) = kPatternOff;
    first(2, 0) = kPatternAny;
    first(0, 1) = kPatternOff;
    first(1, 1) = kPatternOff;
    first(2, 1) = kPatternOn;
    first(0, 2) = kPatternAny;
    first(1, 2) = kPatternOff;
    first(2, 2) = kPatternOff;
    project.conditions.actions[1] = Action::On;
    project.conditions.actions[3] = Action::Invert;
    // Three pages are counted. Page 2 has no action, and the C header lists two conditions: page
    // 3, then page 1.
    project.pageCount = 3;
    return project;
}

}  // namespace

// QTest runs each private slot in turn. A slot ending in _data fills the table of rows that the
// slot of the same name reads with QFETCH.
class TestPatternWriters : public QObject {
    Q_OBJECT

private slots:
    void rle_data();
    void rle();
    void rleLinesStayWithin70Characters();
    void plainText();
    void roundTripsAreExact();
    void cHeaderWithConditions();
    void cHeaderLeftmostInBit0();
    void cHeaderLifeModeAndHighPages();
    void svgHasALampPerCell();
    void pngIsTheBoardPicture();
    void exportTypeOfAFileName_data();
    void exportTypeOfAFileName();
};

void TestPatternWriters::rle_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Off cells at the end of a row are left out. So ".#......" becomes "bo", and a row of three
    // on cells becomes "3o".
    QTest::newRow("glider, normal mode: no rule")
        << gliderRows() << int(Mode::Normal) << "glider.tvm"
        << "#C Tavimo editer: glider.tvm\nx = 8, y = 8\nbo$2bo$3o!\n";
    QTest::newRow("life mode names the rule on the 8 x 8 torus")
        << gliderRows() << int(Mode::Life) << "glider.tvm"
        << "#C Tavimo editer: glider.tvm\nx = 8, y = 8, rule = B3/S23:T8,8\nbo$2bo$3o!\n";
    QTest::newRow("no file yet") << emptyRows() << int(Mode::Normal) << ""
                                 << "#C Tavimo editer\nx = 8, y = 8\n!\n";
    // Empty rows between items become a count before "$". Rows 2 and 3 are empty, so row 1 is
    // followed by "3$". The empty rows after row 4 write nothing before "!".
    QTest::newRow("empty rows between, none after")
        << QStringList{"........", "#......#", "........", "........",
                       "...##...", "........", "........", "........"}
        << int(Mode::Normal) << "a"
        << "#C Tavimo editer: a\nx = 8, y = 8\n$o6bo3$3b2o!\n";
    QTest::newRow("full board") << QStringList(8, QStringLiteral("########")) << int(Mode::Normal)
                                << "f"
                                << "#C Tavimo editer: f\nx = 8, y = 8\n"
                                   "8o$8o$8o$8o$8o$8o$8o$8o!\n";
    // The line break in the name is written as a space, so the name cannot start a line that a
    // reader would take as pattern data.
    QTest::newRow("line break in a file name stays in the comment")
        << emptyRows() << int(Mode::Normal) << "a\nb.tvm"
        << "#C Tavimo editer: a b.tvm\nx = 8, y = 8\n!\n";
    // With the name, the first comment line would pass 70 characters, so the name moves to lines
    // of its own. "#C " plus 67 characters makes 70, and the last 13 characters go on a second
    // line.
    QTest::newRow("long file name on lines of its own")
        << emptyRows() << int(Mode::Normal) << QString(80, QChar(0x30A2))  // 80 × ア
        << "#C Tavimo editer:\n#C " + QString(67, QChar(0x30A2)) + "\n#C " +
               QString(13, QChar(0x30A2)) + "\nx = 8, y = 8\n!\n";
}

void TestPatternWriters::rle() {
    QFETCH(QStringList, board);
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(writeRle(boardFrom(board), Mode(mode), utf8(name))), expected);
}

// Columns of on cells need the most items: their line is cut between items, at 70 characters.
void TestPatternWriters::rleLinesStayWithin70Characters() {
    // Each row is "bobobobo$", 9 characters. Seven rows make 63, and "bobobob" brings the line to
    // 70. The last row's final "o" therefore starts a new line.
    const QStringList rows(8, QStringLiteral(".#.#.#.#"));
    const std::string text = writeRle(boardFrom(rows), Mode::Normal, "c");
    QCOMPARE(QString::fromStdString(text), "#C Tavimo editer: c\nx = 8, y = 8\n" +
                                               QStringLiteral("bobobobo$").repeated(7) +
                                               "bobobob\no!\n");
    // Reading the text back checks that the break between items does not change the board.
    const PatternReadResult back = readRle(text);
    QVERIFY(back.ok());
    QCOMPARE(boardText(back.pattern->board), rows);
}

void TestPatternWriters::plainText() {
    QCOMPARE(QString::fromStdString(writePlainText(boardFrom(gliderRows()), "Glider")),
             QStringLiteral("!Name: Glider\n!\n.O......\n..O.....\nOOO.....\n........\n"
                            "........\n........\n........\n........\n"));
}

void TestPatternWriters::roundTripsAreExact() {
    // The fixed seed makes every run draw the same boards, so a reported board can be reproduced.
    std::mt19937_64 random(2024);
    for (int round = 0; round < 100'000; ++round) {
        const Board board = randomBoard(random);
        // Alternating the mode checks both texts, with and without the rule. The read side must
        // report the Life rule exactly when the board was written in Life mode.
        const Mode mode = round % 2 == 0 ? Mode::Normal : Mode::Life;
        const PatternReadResult rle = readRle(writeRle(board, mode, "r.tvm"));
        const PatternReadResult cells = readPlainText(writePlainText(board, "r"));
        if (!rle.ok() || rle.pattern->board != board ||
            rle.pattern->statesLifeRule != (mode == Mode::Life))
            QFAIL(qPrintable("RLE round trip lost " + boardText(board).join('/')));
        if (!cells.ok() || cells.pattern->board != board)
            QFAIL(qPrintable(".cells round trip lost " + boardText(board).join('/')));
    }
}

void TestPatternWriters::cHeaderWithConditions() {
    // With bit 7 leftmost, ".#......" sets bit 6, giving 0x40, and "###....." gives 0xe0. In the
    // 64-bit value, the top row is the highest byte: 0x40 20 e0 followed by zeros.
    const std::string header = writeCHeader(projectWithTwoPages(), RowBitOrder::LeftmostInBit7,
                                            conditionRecord, "glider.tvm");
    QCOMPARE(QString::fromStdString(header),
             QStringLiteral(
                 "/* The board and the conditions of glider.tvm, written by Tavimo editer. */\n"
                 "#ifndef TAVIMO_BOARD_H\n#define TAVIMO_BOARD_H\n\n#include <stdint.h>\n\n"
                 "/* The rows of the board, top row first. Bit 7 of a row is its leftmost lamp\n"
                 "   (column 0); a set bit is a lamp that is on. */\n"
                 "static const uint8_t tavimo_rows[8] = {\n"
                 "    0x40, /* .#...... */\n    0x20, /* ..#..... */\n"
                 "    0xe0, /* ###..... */\n    0x00, /* ........ */\n"
                 "    0x00, /* ........ */\n    0x00, /* ........ */\n"
                 "    0x00, /* ........ */\n    0x00, /* ........ */\n};\n\n"
                 "/* The same rows as one number, the top row in the highest byte. */\n"
                 "static const uint64_t tavimo_board = UINT64_C(0x4020e00000000000);\n\n"
                 "#define TAVIMO_LIFE_MODE 0\n"
                 "/* The conditions in use, as the transfer sends them: six characters each, the\n"
                 "   highest page first. In a pattern, # is a lamp that must be on, . one that "
                 "must\n"
                 "   be off, and * one that may be either; the action applies to the middle "
                 "lamp. */\n"
                 "#define TAVIMO_CONDITION_COUNT 2\n"
                 "static const char tavimo_conditions[2][7] = {\n"
                 "    /* page 3, invert:\n"
                 "         * * *\n         * * *\n         * * *  */\n"
                 "    \"aaaaa0\",\n"
                 "    /* page 1, turn on:\n"
                 "         # . *\n         . . #\n         * . .  */\n"
                 "    \"481810\",\n"
                 "};\n\n#endif /* TAVIMO_BOARD_H */\n"));
}

void TestPatternWriters::cHeaderLeftmostInBit0() {
    // With bit 0 leftmost, column 1 is bit 1, so the glider rows are 0x02, 0x04 and 0x07. The test
    // expects 0x02 in the lowest byte of tavimo_board. With an empty file name, the first comment
    // has no "of" part.
    const std::string header =
        writeCHeader(projectWithTwoPages(), RowBitOrder::LeftmostInBit0, conditionRecord, "");
    QVERIFY(header.starts_with("/* The board and the conditions, written by Tavimo editer. */"));
    QVERIFY(header.find("    0x02, /* .#...... */\n    0x04, /* ..#..... */\n"
                        "    0x07, /* ###..... */\n") != std::string::npos);
    QVERIFY(header.find("tavimo_board = UINT64_C(0x0000000000070402);") != std::string::npos);
}

// Life mode sends no conditions; pages above 9 are never sent, and the header says so.
void TestPatternWriters::cHeaderLifeModeAndHighPages() {
    Project life = projectWithTwoPages();
    life.mode = Mode::Life;
    const std::string lifeHeader =
        writeCHeader(life, RowBitOrder::LeftmostInBit7, conditionRecord, "l.tvm");
    QVERIFY(lifeHeader.find("#define TAVIMO_LIFE_MODE 1\n#define TAVIMO_CONDITION_COUNT 0\n") !=
            std::string::npos);
    QVERIFY(lifeHeader.find("tavimo_conditions") == std::string::npos);

    Project high;
    high.conditions.actions[12] = Action::Off;
    high.pageCount = 12;
    const std::string highHeader =
        writeCHeader(high, RowBitOrder::LeftmostInBit7, conditionRecord, "h*/x.tvm");
    QVERIFY(highHeader.starts_with("/* The board and the conditions of h* /x.tvm,"));
    QVERIFY(highHeader.find("   out: 12. */\n") != std::string::npos);
    QVERIFY(highHeader.find("#define TAVIMO_CONDITION_COUNT 0\n") != std::string::npos);
}

// Eight cells of 33 units make 264, shown at 66 mm. The first lit lamp is column 1 of row 0, so
// its centre is at 33 + 16.5 = 49.5 across and 16.5 down.
void TestPatternWriters::svgHasALampPerCell() {
    const QString svg = QString::fromUtf8(boardSvg(boardFrom(gliderRows()), "Glider <1> & co"));
    QVERIFY(svg.contains("<title>Glider &lt;1&gt; &amp; co</title>"));
    QVERIFY(svg.contains("width=\"66mm\" height=\"66mm\" viewBox=\"0 0 264 264\""));
    QCOMPARE(svg.count("<circle"), 64);
    // The glider has five on cells, so exactly five circles carry the on colour.
    QCOMPARE(svg.count("fill=\"#f07820\""), 5);
    QVERIFY(svg.contains("<circle cx=\"49.5\" cy=\"16.5\" r=\"13\" fill=\"#f07820\""));
}

// The PNG holds the picture: 33 pixels a cell at 1x, and each cell as cellPicture draws it.
void TestPatternWriters::pngIsTheBoardPicture() {
    // Lamps of one flat colour make any pixel check exact. The 29-pixel lamp sits inside a
    // 33-pixel cell, leaving a border for the raised edge.
    LampPictures lamps;
    lamps.off = QImage(29, 29, QImage::Format_RGB32);
    lamps.off.fill(QColor(40, 0, 0));
    lamps.on = QImage(29, 29, QImage::Format_RGB32);
    lamps.on.fill(QColor(250, 140, 20));
    for (int scale : {1, 2, 4}) {
        QImage png;
        QVERIFY(png.loadFromData(boardPng(boardFrom(gliderRows()), lamps, scale), "PNG"));
        QCOMPARE(png.size(), QSize(264 * scale, 264 * scale));
        // One cell is 33 pixels at scale 1, so the crop for a cell at scale 4 is 132 pixels
        // square.
        const int side = 33 * scale;
        // Both sides are converted to RGB32 before comparing, so a difference in image format
        // alone cannot fail the comparison.
        const QImage on = cellPicture(lamps, true, scale).convertToFormat(QImage::Format_RGB32);
        const QImage off = cellPicture(lamps, false, scale).convertToFormat(QImage::Format_RGB32);
        const QImage rgb = png.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rgb.copy(side, 0, side, side), on);                          // (1, 0) is on
        QCOMPARE(rgb.copy(0, 0, side, side), off);                            // (0, 0) is off
        // Pixel (16, 16), scaled, is the middle of cell (0, 0). That cell is off, so it shows the
        // off lamp's colour.
        QCOMPARE(rgb.pixel(16 * scale, 16 * scale), QColor(40, 0, 0).rgb());  // lamp in the middle
        QCOMPARE(rgb.pixel(0, 0), QColor(255, 255, 255).rgb());               // the raised edge
    }
}

void TestPatternWriters::exportTypeOfAFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suffix");  // of the type found; "" for none
    QTest::newRow("rle") << "glider.rle"
                         << "rle";
    QTest::newRow("any case") << "GLIDER.Cells"
                              << "cells";
    QTest::newRow("header") << "/tmp/board.h"
                            << "h";
    // Only the text after the last dot decides: ".png" earlier in the name is ignored.
    QTest::newRow("the last suffix counts") << "run.png.gif"
                                            << "gif";
    QTest::newRow("another suffix") << "notes.txt"
                                    << "";
    QTest::newRow("no suffix") << "board"
                               << "";
    // The dot in the folder name must not count, because the file name itself has no suffix.
    QTest::newRow("a dot of the folder only") << "/tmp/pictures.png/board"
                                              << "";
}

void TestPatternWriters::exportTypeOfAFileName() {
    QFETCH(QString, name);
    QFETCH(QString, suffix);
    const std::optional<ExportFormat> format = exportFormatOfFileName(name.toStdString());
    // When no format is found, an empty QString is compared, which matches the "" rows.
    QCOMPARE(format ? QString::fromLatin1(exportSuffix(*format)) : QString(), suffix);
}

QTEST_GUILESS_MAIN(TestPatternWriters)
#include "tst_pattern_writers.moc"
