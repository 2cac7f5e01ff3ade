// Undo and redo through the real window. Every user action that changes the project is one
// step: undo gives back exactly the state before it (the restore point and its flag included)
// and redo exactly the state after it, without drawing random values again; the screen
// follows both ways.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include "conditions/condition_edit.h"
#include "support/board_text.h"
#include "support/state_text.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Draws for every random edit of the table: varied, so that redrawing would show.
std::vector<double> manyDraws() {
    std::vector<double> draws;
    for (int i = 0; i < 4000; ++i)
        draws.push_back((i * 37 % 100) / 100.0);
    return draws;
}

// A window whose link plays a device that answers a read-in with a fixed reply.
struct HistoryRig {
    HistoryRig() : f(manyDraws(), fakeLink(&port)) {}

    // Runs one action: "Name" clicks the button of that name, "read:<reply>" reads in the
    // reply from the device and waits until the link has ended.
    void run(const QString &action) {
        if (!action.startsWith("read:")) {
            f.click(action);
            return;
        }
        replyWith(*port, action.mid(5).toLatin1());
        f.click("Command16");
        QTRY_VERIFY(f.button("Command16")->isEnabled());
    }
    void runAll(const QString &actions) {
        for (const QString &action : actions.split(' ', Qt::SkipEmptyParts))
            run(action);
    }
    QAction *undo() const { return f.control<QAction>("undo"); }
    QAction *redo() const { return f.control<QAction>("redo"); }

    // Whether the screen shows the document's state: board, mode, the page shown, and the
    // modified marker (nothing was saved, so it shows while the project is not a new one).
    void verifyScreen() const {
        const EditableState state = f.state();
        QCOMPARE(f.window->isWindowModified(), state.project != Project{});
        QCOMPARE(f.shownBoard(), boardText(state.project.board));
        const bool life = state.project.mode == Mode::Life;
        QVERIFY(f.button(life ? "Option1(1)" : "Option1(0)")->isChecked());
        QCOMPARE(f.control("Frame2")->isEnabled(), !life);
        QCOMPARE(f.control<QLineEdit>("Text2")->text(),
                 QString::fromStdString(pageIndicator(state.pageShown, state.project.pageCount)));
        const Pattern &pattern = state.project.conditions.patterns[state.pageShown];
        for (int k = 0; k < kPatternCells; ++k)
            QCOMPARE(f.picture(QStringLiteral("Command6(%1)").arg(k)),
                     CellPictures::forPattern(pattern.at(k)));
        const int action = static_cast<int>(state.project.conditions.actions[state.pageShown]);
        QVERIFY(f.button(QStringLiteral("Option3(%1)").arg(action))->isChecked());
    }

    FakeSerialPort *port = nullptr;
    WindowFixture f;
};

const QString kGlider = QStringLiteral(
    "Command1(1) Command1(10) Command1(16) Command1(17) "
    "Command1(18)");
const QString kNormalReply = QStringLiteral("0020000000000000000000000aaaa90");
const QString kLifeReply = QStringLiteral("0ff0100000000000000");

}  // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoEveryEdit_data();
    void undoAndRedoEveryEdit();
    void newEditAfterUndoDropsTheRedoSteps();
    void keysUndoAndRedoFromAnywhere_data();
    void keysUndoAndRedoFromAnywhere();
    void movesThatAreNoEditsLeaveNoStep();
};

void TestEditHistory::undoAndRedoEveryEdit_data() {
    QTest::addColumn<QString>("setup");   // actions before, separated by blanks
    QTest::addColumn<QString>("action");  // the action under test
    QTest::addColumn<QString>("name");    // its name in the edit menu
    auto row = [](const char *tag, const QString &setup, const QString &action, const char *name) {
        QTest::newRow(tag) << setup << action << QString::fromUtf8(name);
    };

    row("board cell", "", "Command1(9)", "マスの切り替え");
    row("all off", kGlider, "Command2", "すべてOFF(0)");
    row("all on", kGlider, "Command3", "すべてON(1)");
    row("invert", kGlider, "Command4", "反転");
    row("board at random", kGlider, "Command5", "ランダム");
    row("board edit ends a run of steps", "Command1(0) Option3(2) Command13", "Command1(5)",
        "マスの切り替え");
    row("pattern cell", "", "Command6(4)", "条件のマスの切り替え");
    row("pattern at random", "", "Command7", "条件のランダム");
    row("pattern all OFF", "", "Command8", "条件をすべて0FF(0)");
    row("pattern all ON", "", "Command9", "条件をすべてON(1)");
    row("pattern all any", "Command6(0)", "Command10", "条件をすべて任意(*)");
    row("action", "", "Option3(2)", "動作の選択");
    row("pattern of a later page", "Command11 Command12 Command11", "Command6(8)",
        "条件のマスの切り替え");
    row("life mode", "Command6(0)", "Option1(1)", "ライフゲームモードに切り替え");
    row("normal mode", "Option1(1)", "Option1(0)", "通常モードに切り替え");
    row("next page adds a page", "Command6(0)", "Command11", "ページの追加");
    row("first step takes the restore point", "Command1(0) Option3(2)", "Command13",
        "ためしに動かす");
    row("later step keeps the restore point", "Command1(0) Option3(2) Command13", "Command13",
        "ためしに動かす");
    row("step with a random action", "Option3(3)", "Command13", "ためしに動かす");
    row("life step", kGlider + " Option1(1)", "Command13", "ためしに動かす");
    row("restore", kGlider + " Option1(1) Command13 Command13", "Command14", "元にもどす");
    row("read-in of conditions", kGlider + " Command9 Option3(0) Command11 Command13",
        "read:" + kNormalReply, "データ読み込み");
    row("read-in in life mode", kGlider + " Command11 Command13", "read:" + kLifeReply,
        "データ読み込み");
}

void TestEditHistory::undoAndRedoEveryEdit() {
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(QString, name);

    HistoryRig rig;
    rig.runAll(setup);
    const int steps = rig.f.document().history().count();
    const EditableState before = rig.f.state();
    rig.run(action);
    const EditableState after = rig.f.state();
    QVERIFY2(before != after, "the action changed nothing");
    QCOMPARE(rig.f.document().history().count(), steps + 1);

    QCOMPARE(rig.undo()->text(), "取り消し(&U)：" + name);
    QVERIFY(rig.undo()->isEnabled());
    QVERIFY(!rig.redo()->isEnabled());
    const std::size_t drawn = rig.f.random->drawn;
    for (int round = 0; round < 2; ++round) {
        rig.undo()->trigger();
        QCOMPARE(describe(rig.f.state()), describe(before));
        rig.verifyScreen();
        QCOMPARE(rig.redo()->text(), "やり直し(&R)：" + name);
        QVERIFY(rig.redo()->isEnabled());
        rig.redo()->trigger();
        QCOMPARE(describe(rig.f.state()), describe(after));
        rig.verifyScreen();
    }
    QCOMPARE(rig.f.random->drawn, drawn);  // redo showed the same draw, it made none
}

void TestEditHistory::newEditAfterUndoDropsTheRedoSteps() {
    HistoryRig rig;
    rig.run("Command1(0)");
    const EditableState first = rig.f.state();
    rig.run("Command1(1)");
    rig.undo()->trigger();
    rig.run("Command4");
    QVERIFY(!rig.redo()->isEnabled());
    QCOMPARE(rig.redo()->text(), QStringLiteral("やり直し(&R)"));
    QCOMPARE(rig.f.document().history().count(), 2);
    rig.undo()->trigger();
    QCOMPARE(describe(rig.f.state()), describe(first));
    rig.undo()->trigger();
    QCOMPARE(describe(rig.f.state()), describe(EditableState{}));
    QVERIFY(!rig.undo()->isEnabled());
    QCOMPARE(rig.undo()->text(), QStringLiteral("取り消し(&U)"));
    QVERIFY(!rig.f.window->isWindowModified());
}

// The keys work wherever the focus is, the read-only message line included.
void TestEditHistory::keysUndoAndRedoFromAnywhere_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("a board cell") << "Command1(0)";
    QTest::newRow("a pattern cell") << "Command6(0)";
    QTest::newRow("the message line") << "Text1";
    QTest::newRow("the page indicator") << "Text2";
}

void TestEditHistory::keysUndoAndRedoFromAnywhere() {
    QFETCH(QString, focus);
    HistoryRig rig;
    rig.run("Command3");
    rig.f.control(focus)->setFocus();
    QCOMPARE(QApplication::focusWidget(), rig.f.control(focus));
    rig.f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rig.f.project().board, Board{});
    rig.f.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(boardText(rig.f.project().board), QStringList(8, "########"));
    rig.f.key(Qt::Key_Z, Qt::ControlModifier);
    rig.f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(boardText(rig.f.project().board), QStringList(8, "########"));
}

void TestEditHistory::movesThatAreNoEditsLeaveNoStep() {
    HistoryRig rig;
    rig.run("Command11");  // adds page 2: an edit
    rig.runAll("Command12 Command11 Command12");
    rig.f.trigger("com(5)");
    rig.run("Command2");    // all off on an empty board
    rig.run("Option3(4)");  // the action the page has
    QCOMPARE(rig.f.document().history().count(), 1);
    QCOMPARE(rig.f.document().session().pageShown, Value(1));
}

QTEST_MAIN(TestEditHistory)
#include "tst_edit_history.moc"
