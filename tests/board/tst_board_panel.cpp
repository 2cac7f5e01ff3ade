// The board frame clicked for real: every click is an edit of the document, and every change
// of the document shows the right picture on the cell, whoever made it.

#include <QtTest>

#include "board/board_panel.h"
#include "support/board_text.h"
#include "support/fixed_random.h"
#include "support/widget_probe.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The board panel on a document, in a window of its own.
struct PanelRig : WidgetProbe {
    explicit PanelRig(std::vector<double> draws = {}) : random(std::move(draws)) {
        new BoardPanel(document, testPictures(), random, &host);
        probe(&host, testPictures());
        host.show();
    }
    const Board &board() const { return document.project().board; }

    Document document;
    FixedRandom random;
    QWidget host;
};

}  // namespace

class TestBoardPanel : public QObject {
    Q_OBJECT

private slots:
    void picturesForValues_data();
    void picturesForValues();
    void cellClicksShowTheirPicture();
    void wholeBoardButtonsRedrawEveryCell();
    void randomButtonDrawsTheBoard();
    void undoRedrawsTheCells();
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
    PanelRig rig;
    rig.click("Command1(9)");
    QCOMPARE(rig.board()(1, 1), 1);
    QCOMPARE(rig.picture("Command1(9)"), CellPicture::On);
    QCOMPARE(rig.picture("Command1(8)"), CellPicture::Off);
    QVERIFY(rig.button("Command1(9)")->accessibleName().endsWith("ON"));
    rig.click("Command1(63)");
    QCOMPARE(rig.board()(7, 7), 1);
    rig.click("Command1(9)");
    QCOMPARE(rig.board()(1, 1), 0);
    QCOMPARE(rig.picture("Command1(9)"), CellPicture::Off);
    QVERIFY(rig.button("Command1(9)")->accessibleName().endsWith("OFF"));
    QCOMPARE(rig.document.history().count(), 3);
}

void TestBoardPanel::wholeBoardButtonsRedrawEveryCell() {
    PanelRig rig;
    rig.click("Command3");
    QCOMPARE(rig.shownBoard(), QStringList(8, "########"));
    rig.click("Command1(0)");
    rig.click("Command4");
    const QStringList onlyTopLeft = QStringList{"#......."} + QStringList(7, "........");
    QCOMPARE(boardText(rig.board()), onlyTopLeft);
    QCOMPARE(rig.shownBoard(), onlyTopLeft);
    rig.click("Command2");
    QCOMPARE(rig.shownBoard(), QStringList(8, "........"));
    QCOMPARE(rig.board(), Board{});
}

void TestBoardPanel::randomButtonDrawsTheBoard() {
    std::vector<double> draws(64, 0.1);
    draws[2] = 0.6;
    PanelRig rig(draws);
    rig.click("Command5");
    QCOMPARE(boardText(rig.board())[0], "..#.....");
    QCOMPARE(rig.picture("Command1(2)"), CellPicture::On);
    QCOMPARE(rig.random.reseeds, 1u);
}

// The panel draws what the document holds, also when the change comes from elsewhere.
void TestBoardPanel::undoRedrawsTheCells() {
    PanelRig rig;
    rig.click("Command3");
    rig.click("Command1(5)");
    rig.document.undo();
    QCOMPARE(rig.shownBoard(), QStringList(8, "########"));
    rig.document.undo();
    QCOMPARE(rig.shownBoard(), QStringList(8, "........"));
    QVERIFY(rig.button("Command1(5)")->accessibleName().endsWith("OFF"));
    Project opened;
    opened.board(2, 3) = 5;
    rig.document.startOver(opened, QString());
    QCOMPARE(rig.picture("Command1(26)"), CellPicture::On);
}

void TestBoardPanel::arrowKeysAndSpaceDrawFromTheKeyboard() {
    PanelRig rig;
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.button("Command1(0)")->setFocus();
    rig.key(Qt::Key_Right);
    rig.key(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), rig.button("Command1(9)"));
    rig.key(Qt::Key_Space);
    QCOMPARE(rig.board()(1, 1), 1);
    rig.key(Qt::Key_Up);
    rig.key(Qt::Key_Up);  // stays on the top row
    QCOMPARE(QApplication::focusWidget(), rig.button("Command1(1)"));
    rig.key(Qt::Key_Tab);  // the grid is one stop: Tab leaves it
    QCOMPARE(QApplication::focusWidget(), rig.button("Command5"));
}

QTEST_MAIN(TestBoardPanel)
#include "tst_board_panel.moc"
