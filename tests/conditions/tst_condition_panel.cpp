// The condition frame and the mode options clicked for real: the page indicator, the pattern
// pictures and the action option always show the page shown, and the frame rests in life mode.

#include <QLineEdit>
#include <QtTest>

#include "conditions/condition_panel.h"
#include "conditions/mode_choice.h"
#include "support/fixed_random.h"
#include "support/widget_probe.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The condition panel and the mode options on a document, in a window of their own.
struct PanelRig : WidgetProbe {
    explicit PanelRig(std::vector<double> draws = {}) : random(std::move(draws)) {
        host.resize(560, 480);
        new ModeChoice(document, &host);
        new ConditionPanel(document, testPictures(), random, &host);
        probe(&host, testPictures());
        host.show();
    }
    QString indicator() const { return control<QLineEdit>("Text2")->text(); }
    const ConditionSet &conditions() const { return document.project().conditions; }

    Document document;
    FixedRandom random;
    QWidget host;
};

}  // namespace

class TestConditionPanel : public QObject {
    Q_OBJECT

private slots:
    void patternCellCyclesItsPicture();
    void pageButtons_data();
    void pageButtons();
    void pagesKeepTheirOwnPatternAndAction();
    void randomButtonShowsTheDrawnPage();
    void fillButtonsKeepTheActionOption();
    void lifeModeRestsTheFrame();
};

void TestConditionPanel::patternCellCyclesItsPicture() {
    PanelRig rig;
    rig.click("Command8");  // all OFF
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        rig.click("Command6(4)");
        seen << rig.shownPattern();
    }
    QCOMPARE(seen, QStringList({"....#....", "....*....", "........."}));
    QVERIFY(rig.button("Option3(4)")->isChecked());
    QVERIFY(rig.button("Command6(4)")->accessibleName().endsWith("OFF"));
}

void TestConditionPanel::pageButtons_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("presses");  // '>' next, '<' previous
    QTest::addColumn<QString>("shown");    // the indicator after each press
    QTest::addColumn<int>("edits");        // undo steps the presses made
    QTest::newRow("next adds a page") << 1 << 1 << ">"
                                      << "2/2" << 1;
    QTest::newRow("back keeps the count") << 1 << 1 << "><>"
                                          << "2/2 1/2 2/2" << 1;
    QTest::newRow("previous on page 1 refuses") << 1 << 3 << "<"
                                                << "1/3" << 0;
    QTest::newRow("next on page 9 refuses") << 9 << 9 << ">"
                                            << "9/9" << 0;
    QTest::newRow("next stops at page 9") << 8 << 8 << ">>"
                                          << "9/9 9/9" << 1;
    QTest::newRow("next within the pages in use") << 2 << 5 << ">"
                                                  << "3/5" << 0;
    QTest::newRow("next past a count of 0 keeps the page shown in use") << 1 << 0 << ">"
                                                                        << "2/2" << 1;
}

void TestConditionPanel::pageButtons() {
    QFETCH(int, page);
    QFETCH(int, count);
    QFETCH(QString, presses);
    QFETCH(QString, shown);
    QFETCH(int, edits);
    PanelRig rig;
    rig.document.startOver(Project{.pageCount = static_cast<Value>(count)}, QString());
    rig.document.showPage(page);
    QStringList indicators;
    for (QChar press : presses) {
        rig.click(press == '>' ? "Command11" : "Command12");
        indicators << rig.indicator();
    }
    QCOMPARE(indicators.join(' '), shown);
    QCOMPARE(rig.document.history().count(), edits);
}

void TestConditionPanel::pagesKeepTheirOwnPatternAndAction() {
    PanelRig rig;
    rig.click("Command9");  // page 1: all ON, invert
    rig.click("Option3(2)");
    rig.click("Command11");
    QCOMPARE(rig.indicator(), "2/2");
    QCOMPARE(rig.shownPattern(), "*********");  // a new page: nine any, do nothing
    QVERIFY(rig.button("Option3(4)")->isChecked());
    rig.click("Command6(0)");
    rig.click("Option3(1)");
    rig.click("Command12");
    QCOMPARE(rig.indicator(), "1/2");
    QCOMPARE(rig.shownPattern(), "#########");
    QVERIFY(rig.button("Option3(2)")->isChecked());
    rig.click("Command11");
    QCOMPARE(rig.indicator(), "2/2");
    QCOMPARE(rig.shownPattern(), ".********");
    QVERIFY(rig.button("Option3(1)")->isChecked());
    QCOMPARE(rig.conditions().actions[1], Action::Invert);
    QCOMPARE(rig.conditions().actions[2], Action::Off);
}

void TestConditionPanel::randomButtonShowsTheDrawnPage() {
    PanelRig rig({0.9, 0.9, 0.9, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5, 0.8});
    rig.click("Command7");
    QCOMPARE(rig.shownPattern(), "***...###");
    QCOMPARE(rig.conditions().actions[1], Action::Random);
    QVERIFY(rig.button("Option3(3)")->isChecked());
    QCOMPARE(rig.document.history().count(), 1);
}

void TestConditionPanel::fillButtonsKeepTheActionOption() {
    PanelRig rig;
    rig.click("Option3(0)");
    rig.click("Command8");
    QCOMPARE(rig.shownPattern(), ".........");
    rig.click("Command9");
    QCOMPARE(rig.shownPattern(), "#########");
    rig.click("Command10");
    QCOMPARE(rig.shownPattern(), "*********");
    QVERIFY(rig.button("Option3(0)")->isChecked());
    QCOMPARE(rig.conditions().actions[1], Action::On);
}

void TestConditionPanel::lifeModeRestsTheFrame() {
    PanelRig rig;
    rig.click("Command6(4)");  // centre OFF
    rig.click("Option3(0)");
    rig.click("Option1(1)");
    QCOMPARE(rig.document.project().mode, Mode::Life);
    QVERIFY(!rig.control("Frame2")->isEnabled());
    QVERIFY(!rig.button("Command6(0)")->isEnabled());
    QVERIFY(!rig.button("Command11")->isEnabled());
    QVERIFY(rig.button("Option1(0)")->isEnabled());
    rig.click("Command6(4)");  // refused while the frame rests
    QCOMPARE(rig.conditions().patterns[1].at(4), kPatternOff);

    rig.click("Option1(0)");
    QCOMPARE(rig.document.project().mode, Mode::Normal);
    QVERIFY(rig.button("Command6(4)")->isEnabled());
    QCOMPARE(rig.conditions().patterns[1].at(4), kPatternOff);
    QVERIFY(rig.button("Option3(0)")->isChecked());

    rig.document.undo();  // back to life mode: the option follows
    QVERIFY(rig.button("Option1(1)")->isChecked());
    QVERIFY(!rig.control("Frame2")->isEnabled());
}

QTEST_MAIN(TestConditionPanel)
#include "tst_condition_panel.moc"
