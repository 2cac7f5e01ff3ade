// The menu "実行" and the status bar of the real window: the step count, the continuous run
// with F5 and what stops it, and the search for the loop with F6, which changes nothing and
// gives way to Escape and to edits; Escape stops them, and the link, even right after a menu
// was closed with Escape.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

#include "support/board_text.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

const QString kGliderCells = QStringLiteral(
    "Command1(1) Command1(10) Command1(16) Command1(17) "
    "Command1(18)");

// A window with a glider in life mode and two condition pages, its run at 50 steps a second.
struct RunWindow {
    explicit RunWindow(LinkLimits limits = shortLinkLimits()) : f({}, fakeLink(&port, limits)) {
        port->device = [](FakeSerialPort &p, const QByteArray &) {
            if (p.written.size() % 2 == 0)
                p.arrive("k");
        };
        clickAll(kGliderCells + " Command11 Command12 Option1(1)");  // two pages, page 1 shown
        f.trigger("speed(50)");
    }
    void clickAll(const QString &names) const {
        for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
            f.click(name);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(f.window.get(), key, modifiers);
    }
    QString message() const { return f.control<QLabel>("runMessage")->text(); }
    QString stepCount() const { return f.control<QLabel>("stepCount")->text(); }
    bool running() const { return f.control<QAction>("runContinuously")->isChecked(); }
    int steps() const { return f.document().trialRun().stepCount; }

    FakeSerialPort *port = nullptr;
    WindowFixture f;
};

// Presses key as a user does: to the popup menu that is open, or else to the widget that has
// the focus, through the window's shortcuts.
void pressAsUser(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
}

// Normal mode, two pages of "反転" whose boards do not repeat within the search's limit, and a
// cell of 2 (as only a hand-made file brings), which makes each step go cell by cell: a search
// for the loop would take minutes.
Project projectOfALongSearch() {
    Project project;
    const char *patterns[] = {"120212222", "202222222"};
    for (int page = 1; page <= 2; ++page) {
        for (int k = 0; k < kPatternCells; ++k)
            project.conditions.patterns[page].at(k) =
                static_cast<Value>(patterns[page - 1][k] - '0');
        project.conditions.actions[page] = Action::Invert;
    }
    project.pageCount = 2;
    const char *board = "2101000100001100100001010010110110010001110100001100000110111111";
    for (int n = 0; n < kBoardCells; ++n)
        project.board.at(n) = static_cast<Value>(board[n] - '0');
    return project;
}

}  // namespace

class TestRunMenu : public QObject {
    Q_OBJECT

private slots:
    void stepCountFollowsTheTrialRun();
    void runIsOneStepThatRestoreTakesBack();
    void runStopsByItself_data();
    void runStopsByItself();
    void runStopsWhereTheBoardSettles();
    void findCycleTellsTheLoop_data();
    void findCycleTellsTheLoop();
    void findCycleGivesWay_data();
    void findCycleGivesWay();
    void secondSearchTakesOverFromTheFirst();
    void escapeStopsTheLinkFirst();
    void escapeStopsWhatRunsAfterAMenuClosed_data();
    void escapeStopsWhatRunsAfterAMenuClosed();
};

void TestRunMenu::stepCountFollowsTheTrialRun() {
    RunWindow w;
    QCOMPARE(w.stepCount(), QStringLiteral("0 手目"));
    w.clickAll("Command13 Command13");
    QCOMPARE(w.stepCount(), QStringLiteral("2 手目"));
    w.f.trigger("undo");
    QCOMPARE(w.stepCount(), QStringLiteral("1 手目"));
    w.clickAll("Command1(63)");  // an edit ends the run of steps
    QCOMPARE(w.stepCount(), QStringLiteral("0 手目"));
    w.clickAll("Command13 Command14");
    QCOMPARE(w.stepCount(), QStringLiteral("0 手目"));
}

void TestRunMenu::runIsOneStepThatRestoreTakesBack() {
    RunWindow w;
    const Board glider = w.f.project().board;
    w.press(Qt::Key_F5);
    QVERIFY(w.running());
    QTRY_VERIFY(w.steps() >= 6);
    QCOMPARE(w.f.shownBoard(), boardText(w.f.project().board));
    w.press(Qt::Key_F5);
    QVERIFY(!w.running());
    const int steps = w.steps();
    QCOMPARE(w.stepCount(), QStringLiteral("%1 手目").arg(steps));
    QCOMPARE(w.f.control<QAction>("undo")->text(), QStringLiteral("取り消し(&U)：連続実行"));

    w.f.click("Command14");  // back to the board from before the first step of the run
    QCOMPARE(w.f.project().board, glider);
    w.f.trigger("undo");
    w.f.trigger("undo");  // the run itself, at once
    QCOMPARE(w.f.project().board, glider);
    QCOMPARE(w.stepCount(), QStringLiteral("0 手目"));
}

// Edits, undo, file commands, link operations, the mode, restore and Escape each stop a run;
// the run's steps stay one undo step before whatever stopped it.
void TestRunMenu::runStopsByItself_data() {
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("undoName");  // the last step afterwards
    QTest::newRow("board edit") << "Command1(63)"
                                << "マスの切り替え";
    QTest::newRow("undo") << "Ctrl+Z"
                          << "";
    QTest::newRow("save") << "Ctrl+S"
                          << "連続実行";
    QTest::newRow("transfer") << "Command15"
                              << "連続実行";
    QTest::newRow("mode switch") << "Option1(0)"
                                 << "通常モードに切り替え";
    QTest::newRow("restore") << "Command14"
                             << "元にもどす";
    QTest::newRow("Escape") << "Escape"
                            << "連続実行";
}

void TestRunMenu::runStopsByItself() {
    QFETCH(QString, stop);
    QFETCH(QString, undoName);
    QTemporaryDir dir;
    RunWindow w;
    w.f.dialog->answers << dir.filePath("run.tvm");
    const int stepsBefore = w.f.document().history().count();
    w.press(Qt::Key_F5);
    QTRY_VERIFY(w.steps() >= 3);
    if (stop == "Ctrl+Z")
        w.press(Qt::Key_Z, Qt::ControlModifier);
    else if (stop == "Ctrl+S")
        w.press(Qt::Key_S, Qt::ControlModifier);
    else if (stop == "Escape")
        w.press(Qt::Key_Escape);
    else
        w.f.click(stop);
    QVERIFY(!w.running());
    if (undoName.isEmpty())  // undo took the whole run back
        QCOMPARE(w.f.document().history().index(), stepsBefore);
    else
        QCOMPARE(w.f.document().undoName(), undoName);
    const EditableState after = w.f.state();
    QTest::qWait(100);  // five steps' time: none comes
    QCOMPARE(w.f.state(), after);
}

void TestRunMenu::runStopsWhereTheBoardSettles() {
    RunWindow w;
    w.f.click("Command2");  // all off, then one lonely cell: it dies in the first step
    w.f.click("Command1(27)");
    w.f.trigger("runContinuously");
    QTRY_VERIFY(!w.running());
    QCOMPARE(w.message(), QStringLiteral("1 手目から変わりません"));
    QCOMPARE(w.stepCount(), QStringLiteral("1 手目"));
}

void TestRunMenu::findCycleTellsTheLoop_data() {
    QTest::addColumn<QString>("clicks");  // after the glider in life mode
    QTest::addColumn<QString>("message");
    QTest::newRow("glider") << ""
                            << "0 手目から 32 手ごとにくり返します";
    QTest::newRow("glider, after a step: counted as the status bar counts")
        << "Command13"
        << "1 手目から 32 手ごとにくり返します";
    QTest::newRow("block") << "Command2 Command1(9) Command1(10) Command1(17) Command1(18)"
                           << "0 手目から変わりません";
    QTest::newRow("every cell inverted, normal mode") << "Option1(0) Option3(2)"
                                                      << "0 手目から 2 手ごとにくり返します";
    QTest::newRow("random action") << "Option1(0) Option3(3)"
                                   << "ランダムの動作があるので周期は決まりません";
}

void TestRunMenu::findCycleTellsTheLoop() {
    QFETCH(QString, clicks);
    QFETCH(QString, message);
    RunWindow w;
    w.clickAll(clicks);
    const EditableState before = w.f.state();
    const int steps = w.f.document().history().count();
    w.press(Qt::Key_F6);
    QTRY_COMPARE(w.message(), message);
    QCOMPARE(w.f.state(), before);  // the board, the project and the trial run as they were
    QCOMPARE(w.f.document().history().count(), steps);
    w.f.click("Command11");  // looking at another page changes nothing the answer rests on
    QCOMPARE(w.message(), message);
}

void TestRunMenu::findCycleGivesWay_data() {
    QTest::addColumn<QString>("interrupt");
    QTest::addColumn<QString>("message");
    QTest::newRow("Escape") << "Escape"
                            << "周期を調べるのを中止しました";
    QTest::newRow("an edit") << "Command1(63)"
                             << "周期を調べるのを中止しました";
}

void TestRunMenu::findCycleGivesWay() {
    QFETCH(QString, interrupt);
    QFETCH(QString, message);
    RunWindow w;
    w.press(Qt::Key_F6);  // the search starts with the next turn of the event loop
    QCOMPARE(w.message(), QStringLiteral("周期を調べています…"));
    if (interrupt == "Escape")
        w.press(Qt::Key_Escape);
    else
        w.f.click(interrupt);
    QCOMPARE(w.message(), message);
    QTest::qWait(50);  // no answer comes later
    QCOMPARE(w.message(), message);
}

void TestRunMenu::secondSearchTakesOverFromTheFirst() {
    RunWindow w;
    w.press(Qt::Key_F6);
    w.press(Qt::Key_F6);
    QCOMPARE(w.message(), QStringLiteral("周期を調べています…"));
    QTRY_COMPARE(w.message(), QStringLiteral("0 手目から 32 手ごとにくり返します"));
}

// While the link works Escape is the link's: a run started meanwhile is stopped by the next one.
void TestRunMenu::escapeStopsTheLinkFirst() {
    RunWindow w;
    w.port->device = nullptr;  // the device keeps quiet: the transfer waits for it
    w.f.click("Option1(0)");
    w.f.click("Option3(0)");
    w.f.click("Command15");
    QVERIFY(!w.f.button("Command15")->isEnabled());
    w.press(Qt::Key_F5);
    QVERIFY(w.running());
    w.press(Qt::Key_Escape);
    QCOMPARE(w.f.control<QPlainTextEdit>("Text1")->toPlainText(),
             QStringLiteral("通信を中止しました"));
    QVERIFY(w.running());
    w.press(Qt::Key_Escape);
    QVERIFY(!w.running());
}

void TestRunMenu::escapeStopsWhatRunsAfterAMenuClosed_data() {
    QTest::addColumn<QString>("what");    // run, search or link
    QTest::addColumn<QString>("opened");  // how the menu 実行 was opened
    for (const char *what : {"run", "search", "link"})
        for (const char *opened : {"click", "Alt+R"})
            QTest::addRow("%s, menu opened by %s", what, opened) << what << opened;
}

// F5 (or F6, or a transfer), open the menu 実行, close it with Escape: the next Escape stops
// what runs, and leaves the menu bar as well.
void TestRunMenu::escapeStopsWhatRunsAfterAMenuClosed() {
    QFETCH(QString, what);
    QFETCH(QString, opened);
    LinkLimits patient = shortLinkLimits();
    patient.ackTimeoutMs = 10000;
    RunWindow w(patient);
    const auto busy = [&w, &what]() {
        if (what == "run")
            return w.running();
        if (what == "search")
            return w.message() == QStringLiteral("周期を調べています…");
        return !w.f.button("Command15")->isEnabled();
    };
    if (what == "run") {
        pressAsUser(Qt::Key_F5);
    } else if (what == "search") {
        w.f.document().edit(QStringLiteral("no repeat"),
                            [](EditableState &state) { state.project = projectOfALongSearch(); });
        pressAsUser(Qt::Key_F6);
    } else {
        w.port->device = nullptr;  // the device keeps quiet: the transfer waits for it
        w.clickAll("Option1(0) Option3(0)");
        pressAsUser(Qt::Key_T, Qt::ControlModifier);
    }
    QVERIFY(busy());

    QMenuBar *bar = w.f.window->menuBar();
    auto *menu = w.f.control<QMenu>("run");
    if (opened == "click")
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
    else
        pressAsUser(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    pressAsUser(Qt::Key_Escape);  // closes the menu, and only the menu
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(bar->activeAction(), menu->menuAction());
    QVERIFY2(busy(), "ended before the test could stop it");

    pressAsUser(Qt::Key_Escape);
    QVERIFY(!busy());
    QCOMPARE(bar->activeAction(), nullptr);
    if (what == "search")
        QCOMPARE(w.message(), QStringLiteral("周期を調べるのを中止しました"));
    if (what == "link")
        QCOMPARE(w.f.control<QPlainTextEdit>("Text1")->toPlainText(),
                 QStringLiteral("通信を中止しました"));
}

QTEST_MAIN(TestRunMenu)
#include "tst_run_menu.moc"
