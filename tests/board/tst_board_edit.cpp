// Board edits: one cell, invert and random.

#include <QtTest>

#include "board/board_edit.h"
#include "support/board_text.h"
#include "support/fixed_random.h"

using namespace tavimo;
using namespace tavimo::test;

class TestBoardEdit : public QObject {
    Q_OBJECT

private slots:
    void toggleFlipsOneCell_data();
    void toggleFlipsOneCell();
    void wholeBoardEdits_data();
    void wholeBoardEdits();
    void randomDrawsEveryCellInOrder();
};

void TestBoardEdit::toggleFlipsOneCell_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("off goes on") << 9 << 0 << 1;
    QTest::newRow("on goes off") << 63 << 1 << 0;
    QTest::newRow("other value goes on") << 0 << 5 << 1;
    QTest::newRow("negative value goes on") << 7 << -1 << 1;
}

void TestBoardEdit::toggleFlipsOneCell() {
    QFETCH(int, cell);
    QFETCH(int, before);
    QFETCH(int, after);
    Board board;
    board.at(cell) = static_cast<Value>(before);
    toggleCell(board, cell);
    QCOMPARE(board.at(cell), after);
    Board others = board;
    others.at(cell) = 0;
    QCOMPARE(others, Board{});
}

void TestBoardEdit::wholeBoardEdits_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("after");
    const QStringList glider{".#......", "..#.....", "###.....", "........",
                             "........", "........", "........", "#......#"};
    const QStringList inverted{"#.######", "##.#####", "...#####", "########",
                               "########", "########", "########", ".######."};
    const QStringList all = QStringList(8, "########");
    const QStringList none = QStringList(8, "........");
    QTest::newRow("all off") << glider << "off" << none;
    QTest::newRow("all on") << glider << "on" << all;
    QTest::newRow("invert") << glider << "invert" << inverted;
    QTest::newRow("invert twice") << inverted << "invert" << glider;
    QTest::newRow("all on then invert") << all << "invert" << none;
}

void TestBoardEdit::wholeBoardEdits() {
    QFETCH(QStringList, before);
    QFETCH(QString, edit);
    QFETCH(QStringList, after);
    Board board = boardFrom(before);
    if (edit == "off")
        board.fill(0);
    else if (edit == "on")
        board.fill(1);
    else
        invertBoard(board);
    QCOMPARE(boardText(board), after);
}

void TestBoardEdit::randomDrawsEveryCellInOrder() {
    std::vector<double> draws(64, 0.25);
    draws[0] = 0.5;     // the first cell: 0.5 is already on
    draws[9] = 0.9999;  // cell 9 = column 1, row 1
    draws[63] = 0.75;   // the bottom right cell
    FixedRandom random(draws);
    Board board;
    board.fill(7);
    randomizeBoard(board, random);
    QCOMPARE(boardText(board), QStringList({"#.......", ".#......", "........", "........",
                                            "........", "........", "........", ".......#"}));
    QCOMPARE(random.reseeds, 1u);
    QCOMPARE(random.drawn, 64u);
}

QTEST_APPLESS_MAIN(TestBoardEdit)
#include "tst_board_edit.moc"
