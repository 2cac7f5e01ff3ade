// The window as designed: every control at its place with its caption, the start-up state,
// the menus, the trial buttons and the port menu, driven by real clicks.

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include "support/board_text.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

// Drives the real window through the fixture and compares geometry, captions, start-up state,
// trial steps, the port menu and the menus against fixed expected values.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs controlsStandAsDesigned once for each row added here, with the row's tag naming
    // the control.
    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void cellButtonsStandInTheirGrid();
    void startsEmpty();
    void trialStepAndRestore();
    void portMenuMovesTheCheckMark();
    void menusInTheirOrder();
};

// Each row gives a control's object name, its exact caption, and its rectangle in twips as left,
// top, width and height.
void TestMainWindow::controlsStandAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");  // left, top, width, height

    // The object name serves both as the row tag and as the name looked up; captions go through
    // fromUtf8 because most of them are Japanese.
    auto row = [](const char *name, const char *caption, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                            << QRect(l, t, w, h);
    };
    row("Option1(0)", "通常モード", 360, 120, 1215, 375);
    row("Option1(1)", "ライフゲームモード", 1800, 120, 1815, 375);
    row("Frame1", "本体", 120, 840, 4335, 5055);
    row("Frame2", "条件", 4680, 840, 3135, 4335);
    row("Command13", "ためしに動かす", 4680, 5280, 1455, 615);
    row("Command14", "元にもどす", 6240, 5280, 1575, 615);
    row("Command15", "データ転送", 4680, 6120, 1455, 615);
    row("Command16", "データ読み込み", 6240, 6120, 1575, 615);
    // Text1 is the plain text edit and starts empty, so its row is checked by the last branch of
    // the test against an empty caption.
    row("Text1", "", 120, 6120, 4335, 855);
    row("Command5", "ランダム", 240, 4200, 975, 615);
    row("Command2", "すべてOFF(0)", 1200, 4200, 975, 615);
    row("Command3", "すべてON(1)", 2160, 4200, 975, 615);
    row("Command4", "反転", 3120, 4200, 975, 615);
    row("Command12", "←", 120, 240, 375, 375);
    row("Text2", "1/1", 600, 240, 735, 375);
    row("Command11", "→", 1440, 240, 375, 375);
    row("Command7", "ランダム", 1680, 840, 1335, 495);
    row("Command8", "すべて0FF(0)", 1680, 1320, 1335, 495);
    row("Command9", "すべてON(1)", 1680, 1800, 1335, 495);
    row("Command10", "すべて任意(*)", 1680, 2280, 1335, 495);
    row("Option3(0)", "ON(1)", 120, 2400, 1455, 375);
    row("Option3(1)", "OFF(0)", 120, 2760, 1455, 375);
    row("Option3(2)", "反転", 120, 3120, 1455, 375);
    row("Option3(3)", "ランダム", 120, 3480, 1455, 375);
    row("Option3(4)", "何もしない", 120, 3840, 1455, 375);
}

// Captions exactly as written and places in twips at 15 to the pixel, relative to the
// container (the client area, or the frame that holds the control).
void TestMainWindow::controlsStandAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    WindowFixture f;
    QWidget *control = f.control(name);
    // Each twips value is divided by 15 with integer division; Frame1's 120, 840, 4335, 5055
    // become the pixel rectangle 8, 56, 289, 337.
    QCOMPARE(control->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    // The caption is read according to the control's type; any control that is not a button, frame
    // or line edit is taken to be the plain text edit.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        QCOMPARE(frame->title(), caption);
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        QCOMPARE(line->text(), caption);
    else
        QCOMPARE(qobject_cast<QPlainTextEdit *>(control)->toPlainText(), caption);
}

void TestMainWindow::cellButtonsStandInTheirGrid() {
    WindowFixture f;
    // windowTitle() still holds the [*] placeholder that Qt uses to mark a modified document.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("無題[*] - Tavimo editer"));
    QVERIFY(!f.window->windowIcon().isNull());
    // The designed client area is 542 by 477 pixels.
    QCOMPARE(f.window->centralWidget()->size(), QSize(542, 477));
    // The status bar adds to the window under the designed area, which keeps its place.
    const QRect client = f.window->centralWidget()->geometry();
    // The menu bar, client area and status bar are stacked with no gap between them, and the
    // window ends exactly at the bottom of the status bar.
    QCOMPARE(client.top(), f.window->menuBar()->geometry().bottom() + 1);
    QCOMPARE(f.window->statusBar()->geometry().top(), client.bottom() + 1);
    QCOMPARE(f.window->height(), f.window->statusBar()->geometry().bottom() + 1);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());  // not resizable
    // The 64 board cells form an 8 by 8 grid inside Frame1 at 480-twip steps; cell 9 is in column
    // 1, row 1, at (240 + 480) / 15 = 48 pixels on both axes, and each cell is 33 pixels square.
    for (int n = 0; n < 64; ++n) {
        QAbstractButton *cell = f.button(QStringLiteral("Command1(%1)").arg(n));
        QCOMPARE(cell->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(cell->geometry(),
                 QRect((240 + 480 * (n % 8)) / 15, (240 + 480 * (n / 8)) / 15, 33, 33));
        QVERIFY(cell->text().isEmpty());
        // Board cells show pictures and no text, so each must carry an accessible name.
        QVERIFY(!cell->accessibleName().isEmpty());
    }
    // The nine pattern cells form a 3 by 3 grid inside Frame2 starting at 120, 840 twips; cell 4
    // lands at (120 + 480) / 15 = 40, (840 + 480) / 15 = 88.
    for (int k = 0; k < 9; ++k) {
        QAbstractButton *cell = f.button(QStringLiteral("Command6(%1)").arg(k));
        QCOMPARE(cell->parentWidget()->objectName(), QStringLiteral("Frame2"));
        QCOMPARE(cell->geometry(),
                 QRect((120 + 480 * (k % 3)) / 15, (840 + 480 * (k / 3)) / 15, 33, 33));
        QVERIFY(cell->text().isEmpty());
    }
}

void TestMainWindow::startsEmpty() {
    WindowFixture f;
    // At start every board cell shows Off and every pattern cell shows Any.
    for (int n = 0; n < 64; ++n)
        QCOMPARE(f.picture(QStringLiteral("Command1(%1)").arg(n)), CellPicture::Off);
    for (int k = 0; k < 9; ++k)
        QCOMPARE(f.picture(QStringLiteral("Command6(%1)").arg(k)), CellPicture::Any);
    QCOMPARE(f.control<QLineEdit>("Text2")->text(), QStringLiteral("1/1"));
    QVERIFY(f.control<QPlainTextEdit>("Text1")->toPlainText().isEmpty());
    QVERIFY(f.button("Option3(4)")->isChecked());
    QVERIFY(f.button("Option1(0)")->isChecked());
    QVERIFY(f.control("Frame2")->isEnabled());
    // State and session must equal their default-constructed values, so start-up leaves no edit
    // behind.
    QCOMPARE(f.state(), EditableState{});
    QCOMPARE(f.document().session(), Session{});
}

// One page "every cell, invert" on a board with one cell on: a step flips every cell, a
// second flips them back; a restore returns the board from before the first of them. The
// buttons show the board after every step.
void TestMainWindow::trialStepAndRestore() {
    WindowFixture f;
    // Turns cell 0 on, chooses invert as the page's action and takes one trial step.
    f.click("Command1(0)");
    f.click("Option3(2)");
    f.click("Command13");
    // In boardText '#' is a lit cell and '.' a dark one, so after inverting, cell 0 is the only
    // dark cell.
    QCOMPARE(boardText(f.project().board),
             QStringList({".#######", "########", "########", "########", "########", "########",
                          "########", "########"}));
    // shownBoard reads the cell buttons, so this checks that the display follows the project's
    // board.
    QCOMPARE(f.shownBoard(), boardText(f.project().board));
    f.click("Command13");
    f.click("Command14");
    QCOMPARE(boardText(f.project().board),
             QStringList({"#.......", "........", "........", "........", "........", "........",
                          "........", "........"}));
    QCOMPARE(f.shownBoard(), boardText(f.project().board));

    // Under Life rules a cell with fewer than two live neighbours dies, so the lone cell leaves an
    // empty board.
    f.click("Option1(1)");  // life: the single cell dies
    f.click("Command13");
    QCOMPARE(f.project().board, Board{});
    QCOMPARE(f.shownBoard(), boardText(Board{}));
}

void TestMainWindow::portMenuMovesTheCheckMark() {
    WindowFixture f;
    // Collects the numbers of the checked port items from COM1 to COM9, so a result of exactly one
    // number shows the check mark is exclusive.
    auto checked = [&f] {
        QList<int> ports;
        for (int i = 1; i <= 9; ++i)
            if (f.control<QAction>(QStringLiteral("com(%1)").arg(i))->isChecked())
                ports << i;
        return ports;
    };
    // Port 1 is checked at start.
    QCOMPARE(checked(), QList<int>{1});
    auto *portnum = f.control<QMenu>("portnum");
    QCOMPARE(portnum->title(), QStringLiteral("ポート番号(&P)"));
    portnum->popup(QPoint(0, 0));  // the devices are looked up as the menu opens
    portnum->close();
    for (int i = 1; i <= 9; ++i)  // no device behind any number here
        QCOMPARE(f.control<QAction>(QStringLiteral("com(%1)").arg(i))->text(),
                 QStringLiteral("COM%1    （なし）").arg(i));
    f.trigger("com(3)");
    QCOMPARE(checked(), QList<int>{3});
    QCOMPARE(f.document().session().portNumber, 3);
    // Triggering the port that is already checked leaves it checked and the port number unchanged.
    f.trigger("com(3)");  // the checked port again
    QCOMPARE(checked(), QList<int>{3});
    QCOMPARE(f.document().session().portNumber, 3);
    QCOMPARE(f.document().history().count(), 0);  // choosing a port is no edit
}

// ファイル, 編集, 盤面, 条件, 実行, 表示, ポート番号 and ヘルプ, in that order, each with its Alt
// key shown as Japanese programs show it, with their items and the items' keys (盤面 and 条件
// offer the same moves, the board's shifts with Ctrl+Shift+arrows); undo and redo rest
// while there is nothing to take back or do again; the run goes at 5 steps a second at first.
void TestMainWindow::menusInTheirOrder() {
    WindowFixture f;
    QStringList menus;
    // Menu titles are read as stored, so the ampersand before each Alt key is part of the compared
    // text.
    for (QAction *menu : f.window->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({"ファイル(&F)", "編集(&E)", "盤面(&B)", "条件(&C)", "実行(&R)",
                                 "表示(&V)", "ポート番号(&P)", "ヘルプ(&H)"}));

    // Separators and hidden items are skipped, so only the items a user sees are compared.
    auto captions = [&f](const char *menu) {
        QStringList list;
        for (QAction *action : f.control<QMenu>(menu)->actions())
            if (!action->isSeparator() && action->isVisible())
                list << action->text();
        return list;
    };
    QCOMPARE(captions("file"),
             QStringList({"新規作成(&N)", "開く(&O)...", "上書き保存(&S)", "名前をつけて保存(&A)",
                          "読み込む(&I)...", "書き出す(&E)...", "印刷(&P)...",
                          "PDF に書き出す(&D)...", "最近使ったファイル(&R)", "終了(&X)"}));
    QCOMPARE(captions("help"), QStringList({"使い方(&U)", "バージョン情報(&A)"}));
    QCOMPARE(captions("edit"),
             QStringList({"取り消し(&U)", "やり直し(&R)", "コピー(&C)", "貼り付け(&P)"}));
    // The board menu and the conditions menu are held to the same list.
    const QStringList moves{"上へずらす(&U)", "下へずらす(&D)", "左へずらす(&L)", "右へずらす(&R)",
                            "右へ回す(&C)",   "左へ回す(&A)",   "左右反転(&H)",   "上下反転(&V)"};
    QCOMPARE(captions("boardMenu"), moves);
    QCOMPARE(captions("conditionsMenu"), moves);
    QCOMPARE(captions("run"),
             QStringList({"ためしに動かす(&T)", "元にもどす(&O)", "連続実行(&R)", "速度(&S)",
                          "周期を調べる(&F)", "予想してから動かす(&P)", "答え合わせ(&A)"}));
    QCOMPARE(captions("view"),
             QStringList({"拡大(&I)", "縮小(&O)", "100 %(&0)", "倍率(&Z)", "全画面表示(&F)",
                          "言語(&L)", "説明(&E)", "変化を表示(&M)", "条件を調べる(&K)"}));
    QCOMPARE(captions("language"), QStringList({"日本語", "English", "システムに合わせる"}));
    QCOMPARE(captions("speed"),
             QStringList({"1 手/秒", "2 手/秒", "5 手/秒", "10 手/秒", "20 手/秒", "50 手/秒",
                          "速くする(&F)", "遅くする(&S)"}));
    // The port menu is never opened in this test, and its port items are expected to read just COM
    // and the number.
    QStringList ports;
    for (int i = 1; i <= 9; ++i)
        ports << QStringLiteral("COM%1").arg(i);
    QCOMPARE(captions("portnum"),
             ports + QStringList({"パスを指定(&P)…", "データ転送(&S)", "データ読み込み(&R)",
                                  "通信を中止(&T)", "転送後に確かめる(&V)"}));
    // Pairs each item's object name with its single key, which is compared with shortcut(), the
    // action's primary key.
    const struct {
        const char *item;
        QKeySequence key;
    } keys[] = {
        {"quit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"trialStep", QKeySequence(Qt::Key_F8)},
        {"restoreBoard", QKeySequence(Qt::SHIFT | Qt::Key_F8)},
        {"faster", QKeySequence(Qt::CTRL | Qt::Key_BracketRight)},
        {"slower", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)},
        {"transfer", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"readIn", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"cancellink", QKeySequence(Qt::Key_Escape)},
        {"copyBoard", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"pasteBoard", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"shiftUp", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up)},
        {"shiftDown", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down)},
        {"shiftLeft", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)},
        {"shiftRight", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right)},
    };
    for (const auto &[item, key] : keys)
        QCOMPARE(f.control<QAction>(item)->shortcut(), key);
    // The checked speed item, speed(5), is what sets the run at 5 steps a second at first.
    QVERIFY(f.control<QAction>("speed(5)")->isChecked());
    QVERIFY(f.control<QAction>("runContinuously")->isCheckable());
    QCOMPARE(f.control<QAction>("runContinuously")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(f.control<QAction>("findCycle")->shortcut(), QKeySequence(Qt::Key_F6));
    // With an empty history both undo and redo are disabled.
    QVERIFY(!f.control<QAction>("undo")->isEnabled());
    QVERIFY(!f.control<QAction>("redo")->isEnabled());
    // Undo and redo are checked with shortcuts().contains because each may carry more than one
    // key; redo must answer both Ctrl+Y and Ctrl+Shift+Z.
    QVERIFY(f.control<QAction>("undo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    for (const QKeySequence &redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        QVERIFY(f.control<QAction>("redo")->shortcuts().contains(redo));
}

// QTEST_MAIN makes the application object and runs every private slot in order.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
