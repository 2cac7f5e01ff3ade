// The board frame clicked and drawn on for real: every click or stroke is an edit of the
// document, and every change of the document shows the right picture on the cell, whoever made
// it.

#include <QtTest>

#include "board/board_panel.h"
#include "support/board_text.h"
#include "support/cell_drag.h"
#include "support/fixed_random.h"
#include "support/widget_probe.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The board panel on a document, in a window of its own.
struct PanelRig : WidgetProbe {
    explicit PanelRig(std::vector<double> draws = {}) : random(std::move(draws)) {
        host.resize(400, 400);
        // Escape of the window, as the window's own actions take it.
        auto *escape = new QAction(&host);
        escape->setShortcut(Qt::Key_Escape);
        host.addAction(escape);
        QObject::connect(escape, &QAction::triggered, [this] { ++windowEscapes; });
        new BoardPanel(document, testPictures(), random, &host);
        probe(&host, testPictures());
        host.show();
    }
    const Board &board() const { return document.project().board; }
    // Drags over the lamps; see CellDrag.
    void drag(const QString &script) const {
        CellDrag(button("Command1(0)"), button("Command1(1)"), button("Command1(8)"))
            .play(script, button("Command5"));
    }

    Document document;
    FixedRandom random;
    QWidget host;
    int windowEscapes = 0;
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
    void strokes_data();
    void strokes();
    void strokeShowsAsItGoes();
    void strokeEndsTheRunOfTrialSteps();
    void strokeFinishesAnotherLiveEditFirst();
    void undoMidStrokeEndsTheStroke();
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

// Each stroke is played over the real buttons on a board, and is one undo step named as a
// click's edit: undo gives the board back, redo the stroke again.
void TestBoardPanel::strokes_data() {
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<QStringList>("drawn");
    const QStringList empty(8, "........");
    // The board whose top rows are top ('#' on), the rest off.
    const auto rows = [](const QStringList &top) { return boardText(boardFrom(top)); };
    QTest::newRow("plain click") << empty << "p1,1 r1,1" << rows({"........", ".#......"});
    QTest::newRow("plain click on an on lamp") << rows({"", ".#"}) << "p1,1 r1,1" << empty;
    QTest::newRow("along a row") << empty << "p1,1 m2,1 m3,1 m4,1 r4,1"
                                 << rows({"........", ".####..."});
    QTest::newRow("a quick move fills the line") << empty << "p0,0 m7,0 r7,0" << rows({"########"});
    QTest::newRow("a quick diagonal")
        << empty << "p0,0 m7,7 r7,7" << QStringList{"#.......", ".#......", "..#.....", "...#....",
                                                    "....#...", ".....#..", "......#.", ".......#"};
    QTest::newRow("from an on lamp the stroke turns lamps off")
        << rows({"", "", "########"}) << "p0,2 m3,2 m7,2 r7,2" << empty;
    QTest::newRow("off the board and back")
        << empty << "p0,0 m3,0 m3,-2 m6,-2 m6,0 r6,0" << rows({"####..#."});
    QTest::newRow("released off the board") << empty << "p0,0 m2,0 m2,-2 r2,-2" << rows({"###"});
    QTest::newRow("back on the first lamp, released there")
        << empty << "p3,3 m4,3 m3,3 r3,3" << rows({"", "", "", "...##..."});
    QTest::newRow("off the first lamp and back without another: a click")
        << empty << "p0,0 m-1,0 m0,0 r0,0" << rows({"#"});
    QTest::newRow("off the first lamp, released off the board: no click")
        << empty << "p0,0 m-1,0 r-1,0" << empty;
    QTest::newRow("Escape ends the stroke as done so far")
        << empty << "p0,0 m2,0 esc m5,0 r5,0" << rows({"###"});
    QTest::newRow("losing the focus ends the stroke as done so far")
        << empty << "p0,0 m2,0 blur m5,0 r5,0" << rows({"###"});
}

void TestBoardPanel::strokes() {
    QFETCH(QStringList, start);
    QFETCH(QString, stroke);
    QFETCH(QStringList, drawn);
    PanelRig rig;
    rig.document.startOver(Project{.board = boardFrom(start)}, QString());
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.drag(stroke);
    QCOMPARE(boardText(rig.board()), drawn);
    QCOMPARE(rig.shownBoard(), drawn);
    QCOMPARE(rig.windowEscapes, 0);  // Escape in a stroke ends the stroke only
    if (drawn == boardText(boardFrom(start))) {
        QCOMPARE(rig.document.history().count(), 0);
        return;
    }
    QCOMPARE(rig.document.history().count(), 1);
    QCOMPARE(rig.document.undoName(), "マスの切り替え");
    rig.document.undo();
    QCOMPARE(rig.shownBoard(), boardText(boardFrom(start)));
    rig.document.redo();
    QCOMPARE(rig.shownBoard(), drawn);
}

void TestBoardPanel::strokeShowsAsItGoes() {
    PanelRig rig;
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.drag("p0,0 m1,0");
    QCOMPARE(rig.shownBoard()[0], "##......");
    rig.drag("m1,1");
    QCOMPARE(rig.shownBoard()[1], ".#......");
    QCOMPARE(rig.document.history().count(), 0);  // one step, when the stroke ends
    QCOMPARE(rig.document.undoName(), "マスの切り替え");
    rig.drag("r1,1");
    QCOMPARE(rig.document.history().count(), 1);
}

// A stroke is a board edit: the next trial step takes the drawn board as its restore point.
void TestBoardPanel::strokeEndsTheRunOfTrialSteps() {
    PanelRig rig;
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.document.edit("steps", [](EditableState &state) {
        state.trialRun.restorePointHeld = true;
        state.trialRun.stepCount = 3;
    });
    rig.drag("p0,0 m1,0 r1,0");
    QCOMPARE(rig.document.trialRun().restorePointHeld, false);
    QCOMPARE(rig.document.trialRun().stepCount, 0);
    rig.document.undo();
    QCOMPARE(rig.document.trialRun().stepCount, 3);
}

// As a click during a continuous run stops the run first, so does a stroke: the run's steps
// stay one undo step, the stroke another.
void TestBoardPanel::strokeFinishesAnotherLiveEditFirst() {
    PanelRig rig;
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.document.startLiveEdit("run");
    rig.document.continueLiveEdit([](EditableState &state) { state.project.board(7, 7) = 1; });
    rig.drag("p0,0");
    QVERIFY(rig.document.isLiveEditOpen());  // a press alone is no edit yet
    rig.drag("m1,0 r1,0");
    QVERIFY(!rig.document.isLiveEditOpen());
    QCOMPARE(rig.document.history().count(), 2);
    QCOMPARE(rig.document.history().text(0), "run");
    QCOMPARE(rig.document.history().text(1), "マスの切り替え");
    QCOMPARE(rig.shownBoard()[0], "##......");
    QCOMPARE(rig.shownBoard()[7], ".......#");
}

// Undo in the middle of a stroke takes back what it drew so far; the rest of the press draws
// nothing.
void TestBoardPanel::undoMidStrokeEndsTheStroke() {
    PanelRig rig;
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.drag("p0,0 m3,0");
    rig.document.undo();
    rig.drag("m6,0 r6,0");
    QCOMPARE(rig.shownBoard(), QStringList(8, "........"));
    QCOMPARE(rig.document.history().count(), 1);
    rig.document.redo();
    QCOMPARE(rig.shownBoard()[0], "####....");
}

QTEST_MAIN(TestBoardPanel)
#include "tst_board_panel.moc"
