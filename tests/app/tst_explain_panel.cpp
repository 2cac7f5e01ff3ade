// The panel "説明" in the real window: for the lamp chosen, "(x, y)", its neighbourhood with the
// lamps from the opposite edge marked, what the next step does and why, and after a step what
// that step did, with the values drawn at random, exactly as "ためしに動かす" does; the lamp
// chosen by hovering, fixed by Alt+click or the keyboard; following every edit, step, undo and
// page change at once; beside the designed area, which stays as it is.

#include <QAbstractButton>
#include <QDockWidget>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

#include "explain_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::Project)

namespace {

Project lifeProject(const QStringList &board) {
    Project project;
    project.mode = Mode::Life;
    project.board = boardFrom(board);
    return project;
}

}  // namespace

class TestExplainPanel : public QObject {
    Q_OBJECT

private slots:
    void explainsTheLampChosen_data();
    void explainsTheLampChosen();
    void randomValuesAreThoseTheStepDrew();
    void neighbourhoodMarksWrappedLamps_data();
    void neighbourhoodMarksWrappedLamps();
    void followsEditsStepsAndUndo();
    void hoverChoosesUntilALampIsFixed();
    void keyboardFocusFixesTheLamp();
    void panelSitsBesideTheDesignedArea();
    void everyControlIsReachedByTheKeyboard();
    void wordsFollowTheLanguage();
};

void TestExplainPanel::explainsTheLampChosen_data() {
    QTest::addColumn<Project>("project");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("next");
    const QStringList board{"", "", "", "...#...."};  // (3, 3) on
    QTest::newRow("pages in the order they apply, the value after each")
        << normalProject({{2, kCentreOff, Action::Invert},
                          {3, kCentreOn, Action::Nothing},
                          {5, kAny, Action::Off}},
                         {})
        << 27 << "(3, 3)" << QStringList{"ページ 2 反転 → 1", "ページ 5 OFF(0) → 0", "次は 0"};
    QTest::newRow("a page that does nothing is left out")
        << normalProject({{1, kCentreOn, Action::Nothing}, {4, kCentreOn, Action::On}}, board) << 27
        << "(3, 3)" << QStringList{"ページ 4 ON(1) → 1", "次は 1"};
    QTest::newRow("no page matches")
        << normalProject({{1, kCentreOff, Action::On}}, board) << 27 << "(3, 3)"
        << QStringList{"一致する条件はありません（そのまま）", "次は 1"};
    QTest::newRow("a random page before the step")
        << normalProject({{1, kCentreOn, Action::Random}, {2, kAny, Action::Invert}}, board) << 27
        << "(3, 3)"
        << QStringList{"ページ 1 ランダム → 0 か 1（ランダムに決まる）", "ページ 2 反転 → 0 か 1",
                       "次は 0 か 1（ランダムに決まる）"};
    QTest::newRow("life, born") << lifeProject({"", "###"}) << 1 << "(1, 0)"
                                << QStringList{"となりは 3 個 → 生まれる"};
    QTest::newRow("life, survives")
        << lifeProject({"", "###"}) << 9 << "(1, 1)" << QStringList{"となりは 2 個 → 生き残る"};
    QTest::newRow("life, dies") << lifeProject({"", "###"}) << 8 << "(0, 1)"
                                << QStringList{"となりは 1 個 → 消える"};
    QTest::newRow("life, stays off, across the edge")
        << lifeProject({"#......#", "", "", "", "", "", "", "#"}) << 15 << "(7, 1)"
        << QStringList{"となりは 2 個 → そのまま"};
}

void TestExplainPanel::explainsTheLampChosen() {
    QFETCH(Project, project);
    QFETCH(int, cell);
    QFETCH(QString, title);
    QFETCH(QStringList, next);
    ExplainWindow w;
    w.load(project);
    w.showPanel();
    QCOMPARE(w.text("explainedCell"), QStringLiteral("マスを選んでください"));
    w.altClick(cell);
    QCOMPARE(w.text("explainedCell"), title);
    QCOMPARE(w.lines("nextStep"), next);
    QCOMPARE(w.lines("lastStep"), QStringList());
    QCOMPARE(w.f.project(), project);  // choosing a lamp is no edit
    QVERIFY(!w.f.document().canUndo());
}

// Before a step its random draws are open; after it, the panel says what was drawn, and that is
// the lamp's value after "ためしに動かす".
void TestExplainPanel::randomValuesAreThoseTheStepDrew() {
    ExplainWindow w({0.2, 0.8});  // lamp (0, 0) draws 0, lamp (3, 3) draws 1
    w.load(normalProject({{1, kCentreOn, Action::Random}}, {"#", "", "", "...#"}));
    w.showPanel();
    w.altClick(27);
    w.f.click("Command13");
    QCOMPARE(w.f.project().board(3, 3), Value{1});
    QCOMPARE(w.lines("lastStep"),
             QStringList({"ページ 1 ランダム → 1（ランダムに決まった値）", "次は 1"}));
    QCOMPARE(w.lines("nextStep"), QStringList({"ページ 1 ランダム → 0 か 1（ランダムに決まる）",
                                               "次は 0 か 1（ランダムに決まる）"}));
    w.altClick(0);
    QCOMPARE(w.f.project().board(0, 0), Value{0});
    QCOMPARE(w.lines("lastStep"),
             QStringList({"ページ 1 ランダム → 0（ランダムに決まった値）", "次は 0"}));
    QCOMPARE(w.lines("nextStep"), QStringList({"一致する条件はありません（そのまま）", "次は 0"}));
}

void TestExplainPanel::neighbourhoodMarksWrappedLamps_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("description");
    QTest::newRow("top-left corner: five lamps from the opposite edges")
        << 0
        << "(7, 7) ON（反対側の端から）\n(0, 7) OFF（反対側の端から）\n(1, 7) "
           "OFF（反対側の端から）\n"
           "(7, 0) OFF（反対側の端から）\n(0, 0) OFF\n(1, 0) ON\n"
           "(7, 1) OFF（反対側の端から）\n(0, 1) OFF\n(1, 1) OFF";
    QTest::newRow("right edge: the right column wraps")
        << 15
        << "(6, 0) OFF\n(7, 0) OFF\n(0, 0) OFF（反対側の端から）\n"
           "(6, 1) OFF\n(7, 1) OFF\n(0, 1) OFF（反対側の端から）\n"
           "(6, 2) OFF\n(7, 2) OFF\n(0, 2) OFF（反対側の端から）";
    QTest::newRow("inside: none wraps")
        << 9
        << "(0, 0) OFF\n(1, 0) ON\n(2, 0) OFF\n(0, 1) OFF\n(1, 1) OFF\n(2, 1) OFF\n"
           "(0, 2) OFF\n(1, 2) OFF\n(2, 2) OFF";
}

void TestExplainPanel::neighbourhoodMarksWrappedLamps() {
    QFETCH(int, cell);
    QFETCH(QString, description);
    ExplainWindow w;
    w.load(lifeProject({".#", "", "", "", "", "", "", ".......#"}));
    w.showPanel();
    w.altClick(cell);
    QCOMPARE(w.f.control<QWidget>("neighbourhood")->accessibleDescription(), description);
}

void TestExplainPanel::followsEditsStepsAndUndo() {
    ExplainWindow w;
    w.load(normalProject({{1, kCentreOff, Action::On}}, {"", "", "", ""}));
    w.showPanel();
    w.altClick(27);
    QCOMPARE(w.lines("nextStep"), QStringList({"ページ 1 ON(1) → 1", "次は 1"}));

    w.f.click("Option3(2)");  // the page's action: 反転
    QCOMPARE(w.lines("nextStep"), QStringList({"ページ 1 反転 → 1", "次は 1"}));
    w.f.click("Command13");
    QCOMPARE(w.lines("lastStep"), QStringList({"ページ 1 反転 → 1", "次は 1"}));
    QCOMPARE(w.lines("nextStep"), QStringList({"一致する条件はありません（そのまま）", "次は 1"}));
    w.f.trigger("undo");  // the step
    QCOMPARE(w.lines("lastStep"), QStringList());
    QCOMPARE(w.lines("nextStep"), QStringList({"ページ 1 反転 → 1", "次は 1"}));
    w.f.trigger("undo");  // the action
    QCOMPARE(w.lines("nextStep"), QStringList({"ページ 1 ON(1) → 1", "次は 1"}));
    w.f.click("Command11");   // a second page, shown
    w.f.click("Option3(1)");  // OFF(0) over everything: it wins
    QCOMPARE(w.lines("nextStep"),
             QStringList({"ページ 1 ON(1) → 1", "ページ 2 OFF(0) → 0", "次は 0"}));
    w.f.click("Command1(27)");  // the lamp itself, switched on
    QCOMPARE(w.lines("nextStep"), QStringList({"ページ 2 OFF(0) → 0", "次は 0"}));
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(3, 3)"));
}

void TestExplainPanel::hoverChoosesUntilALampIsFixed() {
    ExplainWindow w;
    w.showPanel();
    auto *letGo = w.f.control<QPushButton>("letCellGo");
    w.hover(10);
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(2, 1)"));
    QVERIFY(!letGo->isEnabled());
    w.hover(63);
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(7, 7)"));
    w.altClick(5);
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(5, 0)"));
    QVERIFY(letGo->isEnabled());
    QCOMPARE(w.f.project(), Project{});  // Alt+click chooses, and does not switch the lamp
    w.hover(10);
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(5, 0)"));
    letGo->click();
    w.hover(11);
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(3, 1)"));
    w.f.click(w.lampName(11));  // a plain click still switches the lamp
    QCOMPARE(w.f.project().board(3, 1), Value{1});
}

void TestExplainPanel::keyboardFocusFixesTheLamp() {
    ExplainWindow w;
    w.showPanel();
    w.f.click(w.lampName(0));  // the focus that a click gives fixes nothing
    w.hover(40);
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(0, 5)"));
    QTest::keyClick(w.lamp(0), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), w.lamp(1));
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(1, 0)"));
    w.hover(40);
    QCOMPARE(w.text("explainedCell"), QStringLiteral("(1, 0)"));
}

void TestExplainPanel::panelSitsBesideTheDesignedArea() {
    ExplainWindow w;
    QWidget *client = w.f.window->centralWidget();
    const QRect board = w.f.control<QWidget>("Frame1")->geometry();
    // The panel is made when first shown.
    QVERIFY(w.f.window->findChild<QDockWidget *>("explainPanel") == nullptr);
    QTest::keyClick(w.f.window.get(), Qt::Key_E, Qt::ControlModifier);
    auto *panel = w.f.control<QDockWidget>("explainPanel");
    QVERIFY(panel->isVisible());
    QVERIFY(w.f.control<QAction>("explain")->isChecked());
    QTRY_VERIFY(!panel->geometry().intersects(client->geometry()));
    QCOMPARE(client->size(), QSize(542, 477));
    QCOMPARE(w.f.control<QWidget>("Frame1")->geometry(), board);
    panel->close();
    QVERIFY(!w.f.control<QAction>("explain")->isChecked());
    QTest::keyClick(w.f.window.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(panel->isVisible());
    QCOMPARE(client->size(), QSize(542, 477));
}

// The controls of the panel and of a prediction's bar take the keyboard focus (Tab), and each
// has a name for screen readers: its caption, or an accessible name.
void TestExplainPanel::everyControlIsReachedByTheKeyboard() {
    ExplainWindow w;
    w.load(normalProject({{1, kCentreOff, Action::On}, {2, kAny, Action::Off}}, {}));
    w.showPanel();
    w.f.trigger("checkConditions");
    w.f.trigger("predict");
    QList<QWidget *> controls;
    for (const char *part : {"explainTabs", "predictionBar"})
        for (QWidget *child : w.f.control<QWidget>(part)->findChildren<QWidget *>())
            if (qobject_cast<QAbstractButton *>(child) || qobject_cast<QListWidget *>(child) ||
                qobject_cast<QTabBar *>(child) || qobject_cast<QLabel *>(child) ||
                child->objectName() == "neighbourhood")
                controls << child;
    QVERIFY(controls.size() >= 20);
    QStringList unreachable;
    for (QWidget *control : controls) {
        const auto *label = qobject_cast<QLabel *>(control);
        if (label != nullptr && label->text().isEmpty())
            continue;  // a heading or line with nothing to say yet
        const auto *button = qobject_cast<QAbstractButton *>(control);
        const QString name = control->accessibleName().isEmpty() && button != nullptr
                                 ? button->text()
                                 : control->accessibleName();
        const bool named = !name.isEmpty() || label != nullptr || qobject_cast<QTabBar *>(control);
        if (!(control->focusPolicy() & Qt::TabFocus) || !named)
            unreachable << control->objectName() + " " + control->metaObject()->className();
    }
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(", ")));
}

// Every text of the panel is worded anew when the language changes while the window is open.
void TestExplainPanel::wordsFollowTheLanguage() {
    ExplainWindow w;
    w.load(normalProject({{1, kCentreOff, Action::On}}, {}));
    w.showPanel();
    w.altClick(9);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/tavimo_en.qm")));
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(w.f.control<QDockWidget>("explainPanel")->windowTitle(),
                 QStringLiteral("Explanation"));
    QCOMPARE(w.f.control<QAction>("explain")->text(), QStringLiteral("&Explanation"));
    QCOMPARE(w.lines("nextStep"), QStringList({"Page 1 ON(1) → 1", "Next: 1"}));
    QCOMPARE(w.f.control<QPushButton>("letCellGo")->text(), QStringLiteral("Let go"));
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(w.lines("nextStep"), QStringList({"ページ 1 ON(1) → 1", "次は 1"}));
}

QTEST_MAIN(TestExplainPanel)
#include "tst_explain_panel.moc"
