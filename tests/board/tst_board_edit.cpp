// Board edits: one cell, all off, all on, invert and random, each ending the run of trial
// steps so that the next step takes a new restore point.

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
    void editsKeepTheRestorePointButEndTheRun();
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
    EditorState state;
    state.board.at(cell) = static_cast<Value>(before);
    toggleCell(state, cell);
    QCOMPARE(state.board.at(cell), after);
    Board others = state.board;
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
    EditorState state;
    state.board = boardFrom(before);
    if (edit == "off")
        setAllCells(state, 0);
    else if (edit == "on")
        setAllCells(state, 1);
    else
        invertBoard(state);
    QCOMPARE(boardText(state.board), after);
}

void TestBoardEdit::randomDrawsEveryCellInOrder() {
    std::vector<double> draws(64, 0.25);
    draws[0] = 0.5;     // the first cell: 0.5 is already on
    draws[9] = 0.9999;  // cell 9 = column 1, row 1
    draws[63] = 0.75;   // the bottom right cell
    FixedRandom random(draws);
    EditorState state;
    state.board.fill(7);
    randomizeBoard(state, random);
    QCOMPARE(boardText(state.board), QStringList({"#.......", ".#......", "........", "........",
                                                  "........", "........", "........", ".......#"}));
    QCOMPARE(random.reseeds, 1u);
    QCOMPARE(random.drawn, 64u);
}

// The edit sets the flag back to 0 and leaves the restore point itself alone.
void TestBoardEdit::editsKeepTheRestorePointButEndTheRun() {
    const Board restorePoint = boardFrom({"#......."});
    std::vector<void (*)(EditorState &)> edits = {
        [](EditorState &s) { toggleCell(s, 3); },
        [](EditorState &s) { setAllCells(s, 0); },
        [](EditorState &s) { setAllCells(s, 1); },
        [](EditorState &s) { invertBoard(s); },
        [](EditorState &s) {
            FixedRandom random(std::vector<double>(64, 0.0));
            randomizeBoard(s, random);
        },
    };
    for (auto edit : edits) {
        EditorState state;
        state.snapshot = restorePoint;
        state.snapshotTaken = 1;
        edit(state);
        QCOMPARE(state.snapshotTaken, 0);
        QCOMPARE(state.snapshot, restorePoint);
    }
}

QTEST_APPLESS_MAIN(TestBoardEdit)
#include "tst_board_edit.moc"
