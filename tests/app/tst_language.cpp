// The window speaks the language of the locale: Japanese, the texts as designed, under every
// locale but English, and English under an English locale. CTest runs this under LANG=C,
// ja_JP and en_US, and says which language to expect.

#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWindow>
#include <QtTest>

#include "language/translation.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

// Checks, under whichever locale the process was started in, that the window's texts come out in
// the one language the environment says to expect.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any test function, so every window the fixture builds afterwards is
    // translated by what is installed on the application.
    void initTestCase() { installTranslation(*QCoreApplication::instance()); }
    void textsOfTheWindow();
};

void TestLanguage::textsOfTheWindow() {
    // Only the exact value "en" selects English; an unset variable or any other value means the
    // designed Japanese is expected.
    const bool english = qEnvironmentVariable("TAVIMO_EXPECTED_LANGUAGE") == "en";
    // Both literals are UTF-8 source text, so fromUtf8 keeps the Japanese characters intact.
    const auto expect = [english](const char *japanese, const char *inEnglish) {
        return QString::fromUtf8(english ? inEnglish : japanese);
    };
    WindowFixture f;
    // The refusal left in Text1 by this click is what the comparison on Text1 below reads.
    f.click("Command15");  // no condition in use: the refusal in the message line

    // The platform window's title is compared, where Qt has already taken out the [*]
    // modified-marker that windowTitle() keeps.
    QCOMPARE(f.window->windowHandle()->title(),
             expect("無題 - Tavimo editer", "Untitled - Tavimo editer"));
    QCOMPARE(f.control<QMenu>("file")->title(), expect("ファイル(&F)", "&File"));
    QCOMPARE(f.control<QAction>("openfile")->text(), expect("開く(&O)...", "&Open..."));
    QCOMPARE(f.control<QAction>("savenewfile")->text(),
             expect("名前をつけて保存(&A)", "Save &As..."));
    QCOMPARE(f.control<QAction>("quit")->text(), expect("終了(&X)", "&Quit"));
    QCOMPARE(f.control<QMenu>("run")->title(), expect("実行(&R)", "&Run"));
    QCOMPARE(f.control<QAction>("trialStep")->text(), expect("ためしに動かす(&T)", "&Try a Step"));
    QCOMPARE(f.control<QMenu>("portnum")->title(), expect("ポート番号(&P)", "&Port"));
    QCOMPARE(f.control<QAction>("undo")->text(), expect("取り消し(&U)", "&Undo"));
    QCOMPARE(f.control<QGroupBox>("Frame1")->title(), expect("本体", "Board"));
    QCOMPARE(f.control<QGroupBox>("Frame2")->title(), expect("条件", "Conditions"));
    QCOMPARE(f.button("Option1(1)")->text(), expect("ライフゲームモード", "Life game mode"));
    QCOMPARE(f.button("Command8")->text(), expect("すべて0FF(0)", "All OFF(0)"));
    QCOMPARE(f.button("Command13")->text(), expect("ためしに動かす", "Try a step"));
    QCOMPARE(f.button("Option3(4)")->text(), expect("何もしない", "Do nothing"));
    QCOMPARE(f.control<QPlainTextEdit>("Text1")->toPlainText(),
             expect("条件を１つ以上設定してください。", "Set at least one condition."));
    QCOMPARE(f.control<QLabel>("stepCount")->text(), expect("0 手目", "Step 0"));
    // QTRY_COMPARE polls until the label matches, because the port label is filled in only after
    // the window is up; COM1 is the port checked at start.
    QTRY_COMPARE(f.control<QLabel>("portInUse")->text(), expect("COM1 （なし）", "COM1 (none)"));
    QCOMPARE(f.button("Command15")->toolTip(), expect("データ転送 (Ctrl+T)", "Send (Ctrl+T)"));
    // Switching a cell records an edit, so the undo item now carries the name of that step.
    f.click("Command1(0)");
    QCOMPARE(f.control<QAction>("undo")->text(),
             expect("取り消し(&U)：マスの切り替え", "&Undo Cell"));

    QCOMPARE(f.control<QAction>("explain")->text(), expect("説明(&E)", "&Explanation"));
    QCOMPARE(f.control<QAction>("predict")->text(),
             expect("予想してから動かす(&P)", "&Predict, Then Step"));
    QCOMPARE(f.control<QAction>("usage")->text(), expect("使い方(&U)", "&Usage"));
    f.trigger("explain");
    QCOMPARE(f.control<QDockWidget>("explainPanel")->windowTitle(), expect("説明", "Explanation"));
    // With change display on, a trial step under no condition is expected to switch no lamp, so
    // both counts read 0.
    f.trigger("showChanges");
    f.click("Command13");
    QCOMPARE(f.control<QLabel>("lampChanges")->text(),
             expect("点灯 +0 / 消灯 -0", "On +0 / Off -0"));
    // An Alt-click on a cell is expected to fill nextStep with two lines: that no condition
    // matches, so the cell is left as it is, and the number of the next step.
    QTest::mouseClick(f.button("Command1(0)"), Qt::LeftButton, Qt::AltModifier);
    QCOMPARE(f.control<QLabel>("nextStep")->text(),
             expect("一致する条件はありません（そのまま）\n次は 1",
                    "No condition matches (unchanged)\nNext: 1"));
}

// QTEST_MAIN makes the application object and runs the slots; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
