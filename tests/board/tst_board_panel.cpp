// The board frame clicked for real: every change shows the right picture on the cell.

#include <QtTest>

#include "../app/window_fixture.h"
#include "support/board_text.h"

using namespace tavimo;
using namespace tavimo::test;

class TestBoardPanel : public QObject {
    Q_OBJECT

private slots:
    void picturesForValues_data();
    void picturesForValues();
    void cellClicksShowTheirPicture();
    void wholeBoardButtonsRedrawEveryCell();
    void randomButtonDrawsTheBoard();
    void arrowKeysAndSpaceDrawFromTheKeyboard();
};

void TestBoardPanel::picturesForValues_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<CellPicture>("board");
    QTest::addColumn<CellPicture>("pattern");
    QTest::newRow("0") << 0 << CellPicture::Off << CellPicture::Off;
    QTest::newRow("1") << 1 << CellPicture::On << CellPicture::On;
    QTest::newRow("2") << 2 << CellPicture::On << CellPicture::Any;
    QTest::newRow("-1") << -1 << CellPicture::On << CellPicture::Any;
    QTest::newRow("32767") << 32767 << CellPicture::On << CellPicture::Any;
}

void TestBoardPanel::picturesForValues() {
    QFETCH(int, value);
    QFETCH(CellPicture, board);
    QFETCH(CellPicture, pattern);
    QCOMPARE(CellPictures::forBoard(static_cast<Value>(value)), board);
    QCOMPARE(CellPictures::forPattern(static_cast<Value>(value)), pattern);
}

void TestBoardPanel::cellClicksShowTheirPicture() {
    WindowFixture f;
    f.click("Command1(9)");
    QCOMPARE(f.state().board(1, 1), 1);
    QCOMPARE(f.picture("Command1(9)"), CellPicture::On);
    QCOMPARE(f.picture("Command1(8)"), CellPicture::Off);
    QVERIFY(f.button("Command1(9)")->accessibleName().endsWith("ON"));
    f.click("Command1(63)");
    QCOMPARE(f.state().board(7, 7), 1);
    f.click("Command1(9)");
    QCOMPARE(f.state().board(1, 1), 0);
    QCOMPARE(f.picture("Command1(9)"), CellPicture::Off);
    QVERIFY(f.button("Command1(9)")->accessibleName().endsWith("OFF"));
}

void TestBoardPanel::wholeBoardButtonsRedrawEveryCell() {
    WindowFixture f;
    f.click("Command3");
    QCOMPARE(f.shownBoard(), QStringList(8, "########"));
    f.click("Command1(0)");
    f.click("Command4");
    const QStringList onlyTopLeft = QStringList{"#......."} + QStringList(7, "........");
    QCOMPARE(boardText(f.state().board), onlyTopLeft);
    QCOMPARE(f.shownBoard(), onlyTopLeft);
    f.click("Command2");
    QCOMPARE(f.shownBoard(), QStringList(8, "........"));
    QCOMPARE(f.state().board, Board{});
}

void TestBoardPanel::randomButtonDrawsTheBoard() {
    std::vector<double> draws(64, 0.1);
    draws[2] = 0.6;
    WindowFixture f(draws);
    f.click("Command5");
    QCOMPARE(boardText(f.state().board)[0], "..#.....");
    QCOMPARE(f.picture("Command1(2)"), CellPicture::On);
    QCOMPARE(f.random->reseeds, 1u);
}

void TestBoardPanel::arrowKeysAndSpaceDrawFromTheKeyboard() {
    WindowFixture f;
    f.button("Command1(0)")->setFocus();
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.button("Command1(9)"));
    f.key(Qt::Key_Space);
    QCOMPARE(f.state().board(1, 1), 1);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Up);  // stays on the top row
    QCOMPARE(QApplication::focusWidget(), f.button("Command1(1)"));
    f.key(Qt::Key_Tab);  // the grid is one stop: Tab leaves it
    QCOMPARE(QApplication::focusWidget(), f.button("Command5"));
}

QTEST_MAIN(TestBoardPanel)
#include "tst_board_panel.moc"
