// The pattern readers on texts written by hand from the published descriptions of the formats:
// what each accepts, and where and why it refuses the rest.

#include <QTest>

#include "pattern_fixtures.h"
#include "patterns/life106.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_texts.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

using P = PatternProblem;

const QString kCheckerRow = QStringLiteral("#.#.#.#.");

}  // namespace

class TestPatternReaders : public QObject {
    Q_OBJECT

private slots:
    void rle_data();
    void rle();
    void lifeRuleForms_data();
    void lifeRuleForms();
    void plainText_data();
    void plainText();
    void life106_data();
    void life106();
    void cellRows_data();
    void cellRows();
    void detection_data();
    void detection();
    void fileSuffix_data();
    void fileSuffix();
    void errorTexts_data();
    void errorTexts();
};

void TestPatternReaders::rle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString glider = accepted(gliderRows());
    const QString gliderLife = accepted(gliderRows(), true);

    QTest::newRow("glider with comments and rule")
        << "#N Glider\n#O Richard K. Guy\n#C The smallest, most common, and first discovered "
           "spaceship.\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!"
        << gliderLife;
    QTest::newRow("no rule keeps the mode") << "x = 3, y = 3\nbo$2bo$3o!" << glider;
    QTest::newRow("missing ! ends at the end") << "x = 3, y = 3\nbo$2bo$3o" << glider;
    QTest::newRow("CR LF") << "#C c\r\nx = 3, y = 3\r\nbo$2bo$\r\n3o!\r\n" << glider;
    QTest::newRow("CR alone") << "x = 3, y = 3\rbo$2bo$3o!" << glider;
    QTest::newRow("counts and a run of $")
        << "x = 8, y = 8\n8o7$8o!"
        << accepted({"########", "........", "........", "........", "........", "........",
                     "........", "########"});
    QTest::newRow("long line with blanks between items")
        << "x = 8, y = 8\n" + QStringLiteral("o b o b o b o b $\t").repeated(8) + "!"
        << accepted(QStringList(8, kCheckerRow));
    QTest::newRow("places of #P, #R and #CXRLE ignored")
        << "#CXRLE Pos=-10,20 Gen=5\n#P -5 7\n#R 3 3\nx = 3, y = 3\nbo$2bo$3o!" << glider;
    QTest::newRow("text after ! ignored")
        << "x = 3, y = 3\nbo$2bo$3o!\nsaid $$ 99o hello" << glider;
    QTest::newRow("comment line among the cells")
        << "x = 3, y = 3\nbo$\n#C between\n2bo$3o!" << glider;
    QTest::newRow("#r gives the rule") << "#r 23/3\nx = 3, y = 3\nbo$2bo$3o!" << gliderLife;
    QTest::newRow("bounded grid suffix")
        << "x = 8, y = 8, rule = B3/S23:T8,8\nbo$2bo$3o!" << gliderLife;
    QTest::newRow("header without blanks") << "x=3,y=3,rule=b3/s23\nbo$2bo$3o!" << gliderLife;
    QTest::newRow("marked cells x, y, z are on")
        << "x = 3, y = 1\nxyz!"
        << accepted({"###.....", "........", "........", "........", "........", "........",
                     "........", "........"});
    QTest::newRow(". is off") << "x = 2, y = 1\n.o!"
                              << accepted({".#......", "........", "........", "........",
                                           "........", "........", "........", "........"});
    QTest::newRow("empty pattern")
        << "x = 0, y = 0, rule = B3/S23\n!" << accepted(emptyRows(), true);
    QTest::newRow("blank lines first")
        << "\n\n  \nx = 1, y = 1\no!"
        << accepted({"#.......", "........", "........", "........", "........", "........",
                     "........", "........"});
    QTest::newRow("row ends beyond the board with no cell there")
        << "x = 3, y = 3\n3o20$!"
        << accepted({"###.....", "........", "........", "........", "........", "........",
                     "........", "........"});
    QTest::newRow("off run beyond the board")
        << "x = 8, y = 1\n7bo20b!"
        << accepted({".......#", "........", "........", "........", "........", "........",
                     "........", "........"});

    QTest::newRow("another rule") << "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!"
                                  << refusal(P::UnsupportedRule, 1, 22, "B36/S23");
    QTest::newRow("a torus of another size") << "x = 3, y = 3, rule = B3/S23:T10,10\no!"
                                             << refusal(P::UnsupportedRule, 1, 22, "B3/S23:T10,10");
    QTest::newRow("another rule on #r")
        << "#r 34/34\nx = 1, y = 1\no!" << refusal(P::UnsupportedRule, 1, 4, "34/34");
    QTest::newRow("multi-state letter")
        << "x = 2, y = 1, rule = B3/S23\n.A!" << refusal(P::MultiState, 2, 2, "A");
    QTest::newRow("multi-state with prefix")
        << "x = 2, y = 1\npA!" << refusal(P::MultiState, 2, 1, "pA");
    QTest::newRow("too large by its header") << "x = 12, y = 9\n!" << tooLarge(1, 5, 12, 9);
    QTest::newRow("too high by its header") << "x = 3, y = 9\n3o!" << tooLarge(1, 12, 3, 9);
    QTest::newRow("too wide by its cells") << "x = 3, y = 3\n10o!" << tooLarge(2, 1, 10, 3);
    QTest::newRow("too high by its cells") << "x = 1, y = 1\no9$o!" << tooLarge(2, 4, 1, 10);
    QTest::newRow("blank inside an item")
        << "x = 3, y = 1\n3 o!" << refusal(P::CountWithoutCell, 2, 2);
    QTest::newRow("count at the end of a line")
        << "x = 3, y = 1\n3\no!" << refusal(P::CountWithoutCell, 2, 2);
    QTest::newRow("count of zero") << "x = 3, y = 1\n0o!" << refusal(P::BadNumber, 2, 1, "0");
    QTest::newRow("count beyond a billion")
        << "x = 3, y = 1\n99999999999b!" << refusal(P::BadNumber, 2, 1, "99999999999");
    QTest::newRow("unknown character")
        << "x = 3, y = 1\nbo?!" << refusal(P::BadCharacter, 2, 3, "?");
    QTest::newRow("character of two bytes")
        << QStringLiteral("x = 3, y = 1\nbé!") << refusal(P::BadCharacter, 2, 2, "é");
    QTest::newRow("no header") << "bo$2bo$3o!"
                               << refusal(P::MissingHeader, 1, 1, QStringLiteral("x = …, y = …"));
    QTest::newRow("comments only") << "#C nothing here\n" << refusal(P::Empty, 1, 1);
    QTest::newRow("empty text") << "" << refusal(P::Empty, 1, 1);
    QTest::newRow("header without comma") << "x = 3 y = 3\no!" << refusal(P::BadHeader, 1, 7);
    QTest::newRow("header with an empty rule")
        << "x = 3, y = 3, rule =\no!" << refusal(P::BadHeader, 1, 21);
    QTest::newRow("header number too large")
        << "x = 12345678901, y = 1\no!" << refusal(P::BadNumber, 1, 5, "12345678901");
}

void TestPatternReaders::rle() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome(readRle(utf8(text))), expected);
}

void TestPatternReaders::lifeRuleForms_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("life");
    for (const char *rule : {"B3/S23", "b3/s23", "B3/S23:T8,8", "b3/s23:t8,8", "B3S23", "S23/B3",
                             "23/3", "B3/S32", "23/3:T8,8"})
        QTest::newRow(rule) << QString::fromLatin1(rule) << true;
    for (const char *rule : {"B36/S23", "B3/S2", "23/36", "3/23", "B3/S23:T8,9", "B3/S23:P8,8",
                             "B3/S23:T16,16", "Life", "", "B3/S23/", "S23B3", "B3/S239"})
        QTest::newRow(*rule != '\0' ? rule : "(empty)") << QString::fromLatin1(rule) << false;
}

void TestPatternReaders::lifeRuleForms() {
    QFETCH(QString, rule);
    QFETCH(bool, life);
    QCOMPARE(isLifeRule(utf8(rule)), life);
}

void TestPatternReaders::plainText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString glider = accepted(gliderRows());
    QTest::newRow("glider") << "!Name: Glider\n!\n.O.\n..O\nOOO" << glider;
    QTest::newRow("* for on") << "!Name: x\n.*.\n..*\n***\n" << glider;
    QTest::newRow("short rows and an empty row inside")
        << "!Name: a\nO\n\n..O\n"
        << accepted({"#.......", "........", "..#.....", "........", "........", "........",
                     "........", "........"});
    QTest::newRow("blanks at the ends of rows, no header") << ".O.  \r\n..O\t\r\nOOO\r\n" << glider;
    QTest::newRow("comments only") << "!Name: nothing\n" << accepted(emptyRows());
    QTest::newRow("too wide") << "!Name: w\n.........O\n" << tooLarge(2, 9, 10, 1);
    QTest::newRow("too high") << QStringLiteral("O\n").repeated(9) << tooLarge(9, 1, 1, 9);
    QTest::newRow("eight dots and one more") << "!Name: d\n.........\nO" << tooLarge(2, 9, 9, 2);
    QTest::newRow("unknown character") << "!Name: b\n.O.\n.X.\n"
                                       << refusal(P::BadCharacter, 3, 2, "X");
    QTest::newRow("! inside the drawing") << ".O.\n!late\n" << refusal(P::BadCharacter, 2, 1, "!");
    QTest::newRow("empty text") << "" << refusal(P::Empty, 1, 1);
}

void TestPatternReaders::plainText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome(readPlainText(utf8(text))), expected);
}

void TestPatternReaders::life106_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString glider = accepted(gliderRows());
    const QStringList corner = {"#.......", "........", "........", "........",
                                "........", "........", "........", "........"};
    QTest::newRow("glider around the origin") << "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n"
                                              << glider;
    QTest::newRow("glider elsewhere") << "#Life 1.06\n0 2\n1 0\n1 2\n2 1\n2 2\n" << glider;
    QTest::newRow("CR LF, tabs, repeats") << "#Life 1.06\r\n5\t5\r\n+5  5 \r\n" << accepted(corner);
    QTest::newRow("header only") << "#Life 1.06\n" << accepted(emptyRows());
    QTest::newRow("comment lines passed over") << "#Life 1.06\n#D a note\n\n3 3\n"
                                               << accepted(corner);
    QTest::newRow("another version") << "#Life 1.05\n#P 0 0\n.*\n"
                                     << refusal(P::UnsupportedFormat, 1, 1, "#Life 1.05");
    QTest::newRow("no header") << "0 0\n" << refusal(P::MissingHeader, 1, 1, "#Life 1.06");
    QTest::newRow("comma between") << "#Life 1.06\n1,2\n" << refusal(P::BadCoordinates, 2, 2);
    QTest::newRow("one number") << "#Life 1.06\n1\n" << refusal(P::BadCoordinates, 2, 2);
    QTest::newRow("three numbers") << "#Life 1.06\n1 2 3\n" << refusal(P::BadCoordinates, 2, 4);
    QTest::newRow("sign alone") << "#Life 1.06\n- 2\n" << refusal(P::BadCoordinates, 2, 2);
    QTest::newRow("too wide") << "#Life 1.06\n0 0\n8 0\n" << tooLarge(3, 1, 9, 1);
    QTest::newRow("too high, far apart") << "#Life 1.06\n0 -500\n0 500\n"
                                         << tooLarge(3, 1, 1, 1001);
    QTest::newRow("beyond a billion") << "#Life 1.06\n-5000000000 0\n"
                                      << refusal(P::BadNumber, 2, 1, "-5000000000");
    QTest::newRow("empty text") << "" << refusal(P::Empty, 1, 1);
}

void TestPatternReaders::life106() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome(readLife106(utf8(text))), expected);
}

void TestPatternReaders::cellRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString glider = accepted(gliderRows());
    QTest::newRow("0 and 1") << "010\n001\n111" << glider;
    QTest::newRow(". and #") << ".#.\n..#\n###\n" << glider;
    QTest::newRow(". and O") << ".O.\n..O\nOOO\n" << glider;
    QTest::newRow(". and *") << ".*.\n..*\n***\n" << glider;
    QTest::newRow("eight lines of eight")
        << QStringLiteral("10101010\n").repeated(8) << accepted(QStringList(8, kCheckerRow));
    QTest::newRow("too wide") << "000000001\n" << tooLarge(1, 9, 9, 1);
    QTest::newRow("unknown character") << "0102\n" << refusal(P::BadCharacter, 1, 4, "2");
    QTest::newRow("blank only") << "  \n\n" << refusal(P::Empty, 1, 1);
}

void TestPatternReaders::cellRows() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome(readCellRows(utf8(text))), expected);
}

void TestPatternReaders::detection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("format");
    QTest::newRow("rle header") << "x = 3, y = 3\nbo$2bo$3o!" << int(PatternFormat::Rle);
    QTest::newRow("rle comment first") << "\n#C glider\nx = 3" << int(PatternFormat::Rle);
    QTest::newRow("rle cells without header") << "bo$2bo$3o!" << int(PatternFormat::Rle);
    QTest::newRow("plain text") << "!Name: Glider\n.O." << int(PatternFormat::PlainText);
    QTest::newRow("life 1.06") << "#Life 1.06\n0 0" << int(PatternFormat::Life106);
    QTest::newRow("life 1.05 goes to the life reader")
        << "#Life 1.05" << int(PatternFormat::Life106);
    QTest::newRow("rows of 0 and 1") << "010\n001" << int(PatternFormat::CellRows);
    QTest::newRow("rows of dots and O") << ".O.\n..O" << int(PatternFormat::CellRows);
    QTest::newRow("a word") << "hello" << int(PatternFormat::CellRows);
}

void TestPatternReaders::detection() {
    QFETCH(QString, text);
    QFETCH(int, format);
    QCOMPARE(int(detectPatternFormat(utf8(text))), format);
}

void TestPatternReaders::fileSuffix_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString glider = accepted(gliderRows());
    const QString rle = QStringLiteral("x = 3, y = 3\nbo$2bo$3o!");
    QTest::newRow(".rle") << "g.rle" << rle << glider;
    QTest::newRow(".RLE in capitals") << "G.RLE" << rle << glider;
    QTest::newRow(".cells") << "g.cells"
                            << "!Name: g\n.O.\n..O\nOOO\n"
                            << glider;
    QTest::newRow(".lif") << "dir.x/g.lif"
                          << "#Life 1.06\n1 0\n2 1\n0 2\n1 2\n2 2\n"
                          << glider;
    QTest::newRow(".life") << "g.life"
                           << "#Life 1.06\n1 0\n2 1\n0 2\n1 2\n2 2\n"
                           << glider;
    QTest::newRow("other suffix: as the text shows") << "g.txt" << rle << glider;
    QTest::newRow("the suffix decides") << "g.cells" << rle << refusal(P::BadCharacter, 1, 1, "x");
    QTest::newRow("byte order mark passed over")
        << "g.rle" << QStringLiteral("\uFEFF") + rle << glider;
}

void TestPatternReaders::fileSuffix() {
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome(readPatternFile(utf8(fileName), utf8(text))), expected);
}

void TestPatternReaders::errorTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("too large names the size")
        << "x = 12, y = 9\n!" << QStringLiteral("8x8 に収まりません（12x9）");
    QTest::newRow("other rule names rule and place")
        << "x = 3, y = 3, rule = B36/S23\no!"
        << QStringLiteral(
               "1行目の22文字目：ルール B36/S23 は使えません（使えるのはライフゲームの "
               "B3/S23 だけです）");
    QTest::newRow("bad character names it")
        << "x = 3, y = 1\nbo?!" << QStringLiteral("2行目の3文字目：「?」は模様に使えない文字です");
}

void TestPatternReaders::errorTexts() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    const PatternReadResult result = readAnyPattern(utf8(text));
    QVERIFY(!result.ok());
    QCOMPARE(patternReadErrorText(result.error), message);
}

QTEST_GUILESS_MAIN(TestPatternReaders)
#include "tst_pattern_readers.moc"
