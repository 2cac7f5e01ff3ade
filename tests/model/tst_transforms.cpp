// Shifting, turning and mirroring the board on its torus and a 3 x 3 pattern within itself.

#include <QTest>
#include <random>

#include "model/transforms.h"
#include "support/board_text.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::Transform)

namespace {

// An asymmetric board that touches every edge: every transform moves it somewhere else.
const QStringList kBoard = {"##.....#", "#.......", "........", "...#....",
                            "........", "........", "........", ".#....#."};

// A pattern written as three rows of '.' off, '#' on and '*' any.
Pattern patternFrom(const QStringList &rows) {
    Pattern pattern;
    for (int r = 0; r < kPatternSide; ++r)
        for (int c = 0; c < kPatternSide; ++c) {
            const QChar cell = rows[r][c];
            pattern(c, r) = cell == '#' ? kPatternOn : cell == '*' ? kPatternAny : kPatternOff;
        }
    return pattern;
}

QStringList patternText(const Pattern &pattern) {
    QStringList rows;
    for (int r = 0; r < kPatternSide; ++r) {
        QString row;
        for (int c = 0; c < kPatternSide; ++c)
            row += pattern(c, r) == kPatternOn ? '#' : pattern(c, r) == kPatternAny ? '*' : '.';
        rows << row;
    }
    return rows;
}

}  // namespace

class TestTransforms : public QObject {
    Q_OBJECT

private slots:
    void board_data();
    void board();
    void pattern_data();
    void pattern();
    void inverseRestores();
    void valuesTravelWithTheirCells();
};

void TestTransforms::board_data() {
    QTest::addColumn<Transform>("transform");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("up: the top row comes back at the bottom")
        << Transform::ShiftUp << QStringList{"#.......", "........", "...#....", "........",
                                             "........", "........", ".#....#.", "##.....#"};
    QTest::newRow("down: the bottom row comes back at the top")
        << Transform::ShiftDown << QStringList{".#....#.", "##.....#", "#.......", "........",
                                               "...#....", "........", "........", "........"};
    QTest::newRow("left: the left column comes back on the right")
        << Transform::ShiftLeft << QStringList{"#.....##", ".......#", "........", "..#.....",
                                               "........", "........", "........", "#....#.."};
    QTest::newRow("right: the right column comes back on the left")
        << Transform::ShiftRight << QStringList{"###.....", ".#......", "........", "....#...",
                                                "........", "........", "........", "..#....#"};
    QTest::newRow("turn right: the top row becomes the right column")
        << Transform::TurnRight << QStringList{"......##", "#......#", "........", "....#...",
                                               "........", "........", "#.......", ".......#"};
    QTest::newRow("turn left: the top row becomes the left column")
        << Transform::TurnLeft << QStringList{"#.......", ".......#", "........", "........",
                                              "...#....", "........", "#......#", "##......"};
    QTest::newRow("mirror left-right")
        << Transform::MirrorLeftRight
        << QStringList{"#.....##", ".......#", "........", "....#...",
                       "........", "........", "........", ".#....#."};
    QTest::newRow("mirror top-bottom")
        << Transform::MirrorTopBottom
        << QStringList{".#....#.", "........", "........", "........",
                       "...#....", "........", "#.......", "##.....#"};
}

void TestTransforms::board() {
    QFETCH(Transform, transform);
    QFETCH(QStringList, expected);
    QCOMPARE(boardText(transformed(boardFrom(kBoard), transform)), expected);
}

void TestTransforms::pattern_data() {
    QTest::addColumn<Transform>("transform");
    QTest::addColumn<QStringList>("expected");
    // From  #.*
    //       ..#
    //       *..
    QTest::newRow("up wraps within the pattern")
        << Transform::ShiftUp << QStringList{"..#", "*..", "#.*"};
    QTest::newRow("down wraps") << Transform::ShiftDown << QStringList{"*..", "#.*", "..#"};
    QTest::newRow("left wraps") << Transform::ShiftLeft << QStringList{".*#", ".#.", "..*"};
    QTest::newRow("right wraps") << Transform::ShiftRight << QStringList{"*#.", "#..", ".*."};
    QTest::newRow("turn right") << Transform::TurnRight << QStringList{"*.#", "...", ".#*"};
    QTest::newRow("turn left") << Transform::TurnLeft << QStringList{"*#.", "...", "#.*"};
    QTest::newRow("mirror left-right")
        << Transform::MirrorLeftRight << QStringList{"*.#", "#..", "..*"};
    QTest::newRow("mirror top-bottom")
        << Transform::MirrorTopBottom << QStringList{"*..", "..#", "#.*"};
}

void TestTransforms::pattern() {
    QFETCH(Transform, transform);
    QFETCH(QStringList, expected);
    const Pattern start = patternFrom({"#.*", "..#", "*.."});
    QCOMPARE(patternText(transformed(start, transform)), expected);
}

// Every move is taken back by its inverse, on random boards and patterns; four quarter turns
// and two mirrors give the start again.
void TestTransforms::inverseRestores() {
    std::mt19937 random(15);
    for (int round = 0; round < 200; ++round) {
        Board board;
        for (int n = 0; n < kBoardCells; ++n)
            board.at(n) = static_cast<Value>(random() % 3);
        Pattern pattern;
        for (int k = 0; k < kPatternCells; ++k)
            pattern.at(k) = static_cast<Value>(random() % 3);
        for (Transform t : kTransforms) {
            QCOMPARE(transformed(transformed(board, t), inverse(t)), board);
            QCOMPARE(transformed(transformed(pattern, t), inverse(t)), pattern);
        }
        Board turned = board;
        for (int i = 0; i < 4; ++i)
            turned = transformed(turned, Transform::TurnRight);
        QCOMPARE(turned, board);
        QCOMPARE(
            transformed(transformed(board, Transform::MirrorLeftRight), Transform::MirrorLeftRight),
            board);
    }
}

// A cell holding a value other than 0 and 1 (only files bring them) keeps it where it goes.
void TestTransforms::valuesTravelWithTheirCells() {
    Board board;
    board(2, 5) = 7;
    board(0, 0) = -3;
    const Board moved = transformed(board, Transform::TurnRight);
    QCOMPARE(moved(2, 2), Value(7));  // (x, y) -> (7 - y, x)
    QCOMPARE(moved(7, 0), Value(-3));
}

QTEST_GUILESS_MAIN(TestTransforms)
#include "tst_transforms.moc"
