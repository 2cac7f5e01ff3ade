// The keyboard in the real window, with keys pressed as a user presses them (to the window that
// has the focus): each button's key does exactly what a click on the button does, and rests
// with it; the menus open with their Alt keys; the speed keys step through the list of speeds;
// Ctrl+Q closes the window after the usual question.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Presses key as a user does: to the popup menu that is open, or else to the window that has
// the focus, through its shortcuts.
void press(const QKeySequence &key) {
    for (int i = 0; i < key.count(); ++i)
        QTest::keyClick(static_cast<QWidget *>(nullptr), key[i].key(), key[i].keyboardModifiers());
}

// A device that acknowledges every unit of a transfer and answers a read-in with a life game
// board of one row of lamps; or one that acknowledges three units, then falls silent.
void playDevice(FakeSerialPort &port, bool hangs = false) {
    port.device = [hangs](FakeSerialPort &p, const QByteArray &) {
        if (p.written.size() % 2 != 0)
            return;
        if (p.written.endsWith("00") && p.written.size() == 2)
            p.arrive("0ff0100000000000000");
        else if (!hangs || p.written.size() <= 6)
            p.arrive("k");
    };
}

LinkLimits patientLimits() {
    LinkLimits limits = shortLinkLimits();
    limits.ackTimeoutMs = 10000;
    limits.replyLimitMs = 10000;
    return limits;
}

// A window on a scripted device.
struct KeyWindow {
    explicit KeyWindow(bool hangs = false) : f({}, fakeLink(&port, patientLimits())) {
        playDevice(*port, hangs);
    }
    void clickAll(const QString &names) const {
        for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
            f.click(name);
    }
    QString message() const { return f.control<QPlainTextEdit>("Text1")->toPlainText(); }
    bool linkBusy() const { return !f.button("Command15")->isEnabled(); }

    FakeSerialPort *port = nullptr;
    WindowFixture f;
};

// What a command left behind: the project, the history and the message line, and what went
// to the device.
struct Outcome {
    EditableState state;
    int undoSteps = 0;
    QString undoName;
    QString message;
    QByteArray written;
};

Outcome outcomeOf(const KeyWindow &w) {
    return {w.f.state(), w.f.document().history().count(), w.f.document().undoName(), w.message(),
            w.port->written};
}

}  // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void keysDoWhatTheirButtonsDo_data();
    void keysDoWhatTheirButtonsDo();
    void linkKeysRestWhileTheLinkWorks();
    void keysShowOnItemsAndButtons_data();
    void keysShowOnItemsAndButtons();
    void menusOpenWithTheirAltKeys_data();
    void menusOpenWithTheirAltKeys();
    void speedKeysStepThroughTheList_data();
    void speedKeysStepThroughTheList();
    void quitClosesAfterTheQuestion_data();
    void quitClosesAfterTheQuestion();
};

void TestKeys::keysDoWhatTheirButtonsDo_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("before");  // clicks that set the window up
    QTest::newRow("F8, ためしに動かす") << QKeySequence(Qt::Key_F8) << "Command13"
                                        << "Command1(0) Option3(2)";
    QTest::newRow("F8 in life mode") << QKeySequence(Qt::Key_F8) << "Command13"
                                     << "Option1(1) Command1(8) Command1(9) Command1(10)";
    QTest::newRow("Shift+F8, 元にもどす") << QKeySequence(Qt::SHIFT | Qt::Key_F8) << "Command14"
                                          << "Command1(0) Option3(2) Command13 Command13 Command13";
    QTest::newRow("Ctrl+T, データ転送") << QKeySequence(Qt::CTRL | Qt::Key_T) << "Command15"
                                        << "Command1(0) Option3(0)";
    QTest::newRow("Ctrl+T, no condition in use")
        << QKeySequence(Qt::CTRL | Qt::Key_T) << "Command15"
        << "Command1(0)";
    QTest::newRow("Ctrl+R, データ読み込み") << QKeySequence(Qt::CTRL | Qt::Key_R) << "Command16"
                                            << "Command1(0) Option3(0)";
}

// The same window once with the key and once with a click on the button ends the same, and
// not as it began.
void TestKeys::keysDoWhatTheirButtonsDo() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, button);
    QFETCH(QString, before);
    Outcome byKey;
    Outcome start;
    {
        KeyWindow w;
        w.clickAll(before);
        start = outcomeOf(w);
        press(key);
        QTRY_VERIFY(!w.linkBusy());
        byKey = outcomeOf(w);
    }
    KeyWindow w;
    w.clickAll(before);
    w.f.click(button);
    QTRY_VERIFY(!w.linkBusy());
    const Outcome byClick = outcomeOf(w);
    QVERIFY(byKey.state != start.state || byKey.message != start.message);
    QCOMPARE(byKey.state, byClick.state);
    QCOMPARE(byKey.undoSteps, byClick.undoSteps);
    QCOMPARE(byKey.undoName, byClick.undoName);
    QCOMPARE(byKey.message, byClick.message);
    QCOMPARE(byKey.written, byClick.written);
}

// While a transfer waits for the device, Ctrl+T and Ctrl+R start nothing, as their buttons and
// menu items rest; they work again once it is over.
void TestKeys::linkKeysRestWhileTheLinkWorks() {
    KeyWindow w(/*hangs=*/true);
    w.clickAll("Command1(0) Option3(0)");
    press(QKeySequence(Qt::CTRL | Qt::Key_T));
    QTRY_COMPARE(w.message(), QStringLiteral("転送中… 3/12"));
    for (const char *item : {"transfer", "readIn"})
        QVERIFY(!w.f.control<QAction>(item)->isEnabled());
    press(QKeySequence(Qt::CTRL | Qt::Key_T));
    press(QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(w.port->written.size(), 8);  // the fourth unit, and nothing after it
    QCOMPARE(w.message(), QStringLiteral("転送中… 3/12"));

    press(QKeySequence(Qt::Key_Escape));
    QCOMPARE(w.message(), QStringLiteral("通信を中止しました"));
    for (const char *item : {"transfer", "readIn"})
        QVERIFY(w.f.control<QAction>(item)->isEnabled());
    playDevice(*w.port);
    w.port->written.clear();
    press(QKeySequence(Qt::CTRL | Qt::Key_R));
    QTRY_COMPARE(w.message(), QStringLiteral("読みこみました"));
}

void TestKeys::keysShowOnItemsAndButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("ためしに動かす") << "Command13"
                                    << "run"
                                    << "trialStep"
                                    << "ためしに動かす(&T)" << QKeySequence(Qt::Key_F8);
    QTest::newRow("元にもどす") << "Command14"
                                << "run"
                                << "restoreBoard"
                                << "元にもどす(&O)" << QKeySequence(Qt::SHIFT | Qt::Key_F8);
    QTest::newRow("データ転送") << "Command15"
                                << "portnum"
                                << "transfer"
                                << "データ転送(&S)" << QKeySequence(Qt::CTRL | Qt::Key_T);
    QTest::newRow("データ読み込み") << "Command16"
                                    << "portnum"
                                    << "readIn"
                                    << "データ読み込み(&R)" << QKeySequence(Qt::CTRL | Qt::Key_R);
}

// Each button's key is on a menu item that stands for it, and in the button's tooltip.
void TestKeys::keysShowOnItemsAndButtons() {
    QFETCH(QString, button);
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, key);
    WindowFixture f;
    auto *action = f.control<QAction>(item);
    QVERIFY(f.control<QMenu>(menu)->actions().contains(action));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), key);
    QCOMPARE(f.button(button)->toolTip(),
             QStringLiteral("%1 (%2)").arg(f.button(button)->text(),
                                           key.toString(QKeySequence::NativeText)));
}

void TestKeys::menusOpenWithTheirAltKeys_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F ファイル") << Qt::Key_F << "file";
    QTest::newRow("Alt+E 編集") << Qt::Key_E << "edit";
    QTest::newRow("Alt+R 実行") << Qt::Key_R << "run";
    QTest::newRow("Alt+P ポート番号") << Qt::Key_P << "portnum";
    QTest::newRow("Alt+H ヘルプ") << Qt::Key_H << "help";
}

void TestKeys::menusOpenWithTheirAltKeys() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, menu);
    WindowFixture f;
    press(QKeySequence(Qt::ALT | key));
    QTRY_VERIFY(f.control<QMenu>(menu)->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), f.control<QMenu>(menu));
    press(QKeySequence(Qt::Key_Escape));
    QTRY_VERIFY(!f.control<QMenu>(menu)->isVisible());
}

void TestKeys::speedKeysStepThroughTheList_data() {
    QTest::addColumn<QString>("start");  // the speed chosen first
    QTest::addColumn<QString>("keys");   // ']' for Ctrl+], '[' for Ctrl+[
    QTest::addColumn<QString>("speed");  // the one checked afterwards
    QTest::addColumn<bool>("faster");    // whether the items can still go on
    QTest::addColumn<bool>("slower");
    QTest::newRow("faster") << "speed(5)"
                            << "]"
                            << "speed(10)" << true << true;
    QTest::newRow("slower") << "speed(5)"
                            << "["
                            << "speed(2)" << true << true;
    QTest::newRow("faster to the top") << "speed(5)"
                                       << "]]]"
                                       << "speed(50)" << false << true;
    QTest::newRow("faster past the top") << "speed(20)"
                                         << "]]]"
                                         << "speed(50)" << false << true;
    QTest::newRow("slower past the bottom") << "speed(2)"
                                            << "[["
                                            << "speed(1)" << true << false;
    QTest::newRow("back up from the bottom") << "speed(1)"
                                             << "[]"
                                             << "speed(2)" << true << true;
    QTest::newRow("back down from the top") << "speed(50)"
                                            << "]["
                                            << "speed(20)" << true << true;
}

// Ctrl+] and Ctrl+[ choose the next speed of the list, as its item does: the check mark follows.
void TestKeys::speedKeysStepThroughTheList() {
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, speed);
    QFETCH(bool, faster);
    QFETCH(bool, slower);
    WindowFixture f;
    f.trigger(start);
    for (const QChar key : keys)
        press(QKeySequence(Qt::CTRL | (key == ']' ? Qt::Key_BracketRight : Qt::Key_BracketLeft)));
    QStringList checked;
    for (QAction *item : f.control<QMenu>("speed")->actions())
        if (item->isChecked())
            checked << item->objectName();
    QCOMPARE(checked, QStringList{speed});
    QCOMPARE(f.control<QAction>("faster")->isEnabled(), faster);
    QCOMPARE(f.control<QAction>("slower")->isEnabled(), slower);
}

void TestKeys::quitClosesAfterTheQuestion_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("nothing to save") << false << SaveAnswer::Cancel << true;
    QTest::newRow("changes, do not save") << true << SaveAnswer::Discard << true;
    QTest::newRow("changes, cancel") << true << SaveAnswer::Cancel << false;
}

// Ctrl+Q (ファイル › 終了) closes the window as its close button does: asking first when there
// are unsaved changes, and staying on キャンセル.
void TestKeys::quitClosesAfterTheQuestion() {
    QFETCH(bool, changed);
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, closes);
    WindowFixture f;
    QCOMPARE(f.control<QAction>("quit")->text(), QStringLiteral("終了(&X)"));
    if (changed)
        f.click("Command1(0)");
    f.prompt->answers << answer;
    press(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(f.prompt->asked, changed ? QStringList{"無題"} : QStringList());
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
