// 実行 › 予想してから動かす in the real window: the marks start as a copy of the board, a click
// or Space on a lamp switches its mark and never the lamp, "答え合わせ" makes one step (one undo
// step, as "ためしに動かす") and scores the marks: right, missed and wrong, with "64 マス中 n マス
// 正解". Escape leaves without a step. Nothing of the prediction enters the project or the
// history; any other change of the document, a run, a search and the link end it.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>
#include <functional>

#include "explain/prediction.h"
#include "explain_fixture.h"
#include "project/project_format.h"
#include "support/cell_drag.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

Project lifeGlider() {
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom(kGlider);
    project.conditions.actions[1] = Action::On;  // a condition, so that the link has work
    return project;
}

// The glider one life step on.
const QStringList kGliderNext{"........", "#.#.....", ".##.....", ".#......",
                              "........", "........", "........", "........"};

struct PredictionWindow : ExplainWindow {
    bool predicting() const { return f.control<QToolBar>("predictionToolBar")->isVisible(); }
    QString message() const { return f.control<QLabel>("predictionMessage")->text(); }
    void start() const {
        f.trigger("predict");
        QVERIFY(predicting());
    }
};

}  // namespace

class TestPrediction : public QObject {
    Q_OBJECT

private slots:
    void scoreIsRightMissedAndWrong_data();
    void scoreIsRightMissedAndWrong();
    void clicksSwitchMarksNotLamps();
    void predictionNeverEntersTheProjectOrHistory();
    void checkIsOneUndoStep();
    void scoredPredictionStartsAnew();
    void otherChangesEndIt_data();
    void otherChangesEndIt();
    void runsSearchesAndTheLinkEndIt_data();
    void runsSearchesAndTheLinkEndIt();
    void saveKeepsThePredictionOutOfTheFile();
};

void TestPrediction::scoreIsRightMissedAndWrong_data() {
    QTest::addColumn<QList<int>>("switched");  // lamps whose marks are switched, in order
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("score");
    QTest::newRow("as the board was: the glider's moves are missed and wrong")
        << QList<int>{} << QStringList{"vxvvvvvv", "mvvvvvvv", "xvvvvvvv", "vmvvvvvv",
                                       "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv"}
        << "64 マス中 60 マス正解";
    QTest::newRow("all right") << QList<int>{1, 8, 16, 25}
                               << QStringList{"vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv",
                                              "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv"}
                               << "64 マス中 64 マス正解";
    QTest::newRow("a mark switched twice is as before, one far off is wrong")
        << QList<int>{63, 40, 40} << QStringList{"vxvvvvvv", "mvvvvvvv", "xvvvvvvv", "vmvvvvvv",
                                                 "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvx"}
        << "64 マス中 59 マス正解";
}

void TestPrediction::scoreIsRightMissedAndWrong() {
    QFETCH(QList<int>, switched);
    QFETCH(QStringList, marks);
    QFETCH(QString, score);
    PredictionWindow w;
    w.load(lifeGlider());
    w.start();
    QCOMPARE(w.marks(), QStringList({".o......", "..o.....", "ooo.....", "........", "........",
                                     "........", "........", "........"}));
    for (const int n : switched)
        w.f.click(w.lampName(n));
    w.f.click("checkPrediction");
    QCOMPARE(boardText(w.f.project().board), kGliderNext);
    QCOMPARE(w.marks(), marks);
    QCOMPARE(w.message().section('\n', 0, 0), score);
    QVERIFY(!w.f.control<QAction>("checkAnswer")->isEnabled());
}

void TestPrediction::clicksSwitchMarksNotLamps() {
    PredictionWindow w;
    w.load(lifeGlider());
    w.start();
    w.f.click(w.lampName(1));  // on: its mark goes
    w.f.click(w.lampName(0));  // off: marked
    w.lamp(7)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.lamp(7), Qt::Key_Space);
    QTest::keyClick(w.lamp(7), Qt::Key_Left);  // the arrows still move between the lamps
    QCOMPARE(QApplication::focusWidget(), w.lamp(6));
    QTest::keyClick(w.lamp(6), Qt::Key_Space);
    CellDrag(w.lamp(0), w.lamp(1), w.lamp(8)).play("p0,4 m1,4 m2,4 r2,4");  // no stroke either
    QCOMPARE(w.marks(), QStringList({"o.....oo", "..o.....", "ooo.....", "........", "........",
                                     "........", "........", "........"}));
    QCOMPARE(w.f.project(), lifeGlider());
    w.showPanel();
    w.altClick(20);  // Alt+click still chooses the lamp to explain
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(4, 2)"));
    QVERIFY(w.predicting());
}

void TestPrediction::predictionNeverEntersTheProjectOrHistory() {
    PredictionWindow w;
    w.f.click("Command1(9)");  // one edit in the history
    const EditableState before = w.f.state();
    QSignalSpy changes(&w.f.document(), &Document::changed);
    QSignalSpy history(&w.f.document(), &Document::historyChanged);
    w.start();
    for (const int n : {0, 9, 63, 9, 20})
        w.f.click(w.lampName(n));
    QTest::keyClick(w.f.window.get(), Qt::Key_Escape);
    QVERIFY(!w.predicting());
    QCOMPARE(w.marks(), QStringList(8, "........"));
    QCOMPARE(w.f.state(), before);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(history.count(), 0);
    QCOMPARE(w.f.document().undoName(), QStringLiteral("マスの切り替え"));
    QVERIFY(!w.f.document().canRedo());
    w.f.click("Command1(0)");  // a lamp is a lamp again
    QCOMPARE(w.f.project().board(0, 0), Value{1});
}

void TestPrediction::checkIsOneUndoStep() {
    PredictionWindow w;
    w.load(lifeGlider());
    w.start();
    w.f.click(w.lampName(0));
    w.f.trigger("checkAnswer");
    QCOMPARE(w.f.document().undoName(), QStringLiteral("ためしに動かす"));
    QCOMPARE(w.f.document().trialRun().stepCount, 1);
    QCOMPARE(w.f.document().history().count(), 1);
    w.f.trigger("undo");
    QVERIFY(!w.predicting());  // the undo ends the prediction
    QCOMPARE(w.f.project(), lifeGlider());
    QCOMPARE(w.marks(), QStringList(8, "........"));
}

void TestPrediction::scoredPredictionStartsAnew() {
    PredictionWindow w;
    w.load(lifeGlider());
    w.start();
    w.f.click("checkPrediction");
    w.f.click(w.lampName(0));  // a click after the score predicts the next step
    QCOMPARE(w.marks(), QStringList({"o.......", "o.o.....", ".oo.....", ".o......", "........",
                                     "........", "........", "........"}));
    QCOMPARE(boardText(w.f.project().board), kGliderNext);
    w.f.click("checkPrediction");
    QCOMPARE(w.f.document().trialRun().stepCount, 2);
    w.f.click("predictAgain");
    QCOMPARE(w.marks().join(QString()).count('o'), 5);
    w.f.click("leavePrediction");
    QVERIFY(!w.predicting());
    QCOMPARE(w.f.document().trialRun().stepCount, 2);
}

void TestPrediction::otherChangesEndIt_data() {
    QTest::addColumn<std::function<void(PredictionWindow &)>>("change");
    using Change = std::function<void(PredictionWindow &)>;
    QTest::newRow("a whole-board button")
        << Change([](PredictionWindow &w) { w.f.click("Command2"); });
    QTest::newRow("the mode") << Change([](PredictionWindow &w) { w.f.click("Option1(0)"); });
    QTest::newRow("ためしに動かす")
        << Change([](PredictionWindow &w) { w.f.trigger("trialStep"); });
    QTest::newRow("元にもどす") << Change([](PredictionWindow &w) { w.f.click("Command14"); });
    QTest::newRow("undo") << Change([](PredictionWindow &w) { w.f.trigger("undo"); });
    QTest::newRow("New") << Change([](PredictionWindow &w) {
        w.f.prompt->answers = {SaveAnswer::Discard};
        w.f.trigger("newfile");
    });
}

void TestPrediction::otherChangesEndIt() {
    QFETCH(std::function<void(PredictionWindow &)>, change);
    PredictionWindow w;
    w.load(lifeGlider());
    w.f.click("Command1(63)");  // an edit for undo to take back
    w.start();
    w.f.click(w.lampName(0));
    change(w);
    QVERIFY(!w.predicting());
    QCOMPARE(w.marks(), QStringList(8, "........"));
    QVERIFY(!w.f.control<QAction>("checkAnswer")->isEnabled());
    QVERIFY(!w.f.control<QAction>("leavePredictionByKey")->isEnabled());
}

void TestPrediction::runsSearchesAndTheLinkEndIt_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("a continuous run") << "runContinuously";
    QTest::newRow("a search for the loop") << "findCycle";
    QTest::newRow("a transfer") << "transfer";
}

// Each of them has Escape to itself while it works, so the prediction gives way at once.
void TestPrediction::runsSearchesAndTheLinkEndIt() {
    QFETCH(QString, item);
    FakeSerialPort *port = nullptr;
    WindowFixture f({}, fakeLink(&port));
    f.document().startOver(lifeGlider(), QString());
    f.trigger("predict");
    QVERIFY(f.control<QToolBar>("predictionToolBar")->isVisible());
    f.trigger(item);
    QVERIFY(!f.control<QToolBar>("predictionToolBar")->isVisible());
    QVERIFY(!f.control<QAction>("leavePredictionByKey")->isEnabled());
    if (item == "transfer") {
        QVERIFY(!f.control<QAction>("predict")->isEnabled());
        QTest::keyClick(f.window.get(), Qt::Key_Escape);  // Escape is the link's
        QTRY_VERIFY(f.control<QAction>("predict")->isEnabled());
    } else {
        QTest::keyClick(f.window.get(), Qt::Key_Escape);  // Escape stops it
        QVERIFY(!f.control<QAction>("runContinuously")->isChecked());
    }
}

// A save while predicting writes the project alone; the prediction goes on.
void TestPrediction::saveKeepsThePredictionOutOfTheFile() {
    PredictionWindow w;
    w.load(lifeGlider());
    w.start();
    w.f.click(w.lampName(0));
    QTemporaryDir folder;
    const QString file = folder.filePath("lesson.tvm");
    w.f.dialog->answers = {file};
    w.f.trigger("savefile");
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().toStdString(), writeProject(lifeGlider()));
    QVERIFY(w.predicting());
    QCOMPARE(w.marks()[0], QStringLiteral("oo......"));
}

QTEST_MAIN(TestPrediction)
#include "tst_prediction.moc"
