// The condition frame clicked for real: page indicator, pattern pictures and the action
// option always show the current page.

#include <QLineEdit>
#include <QtTest>

#include "../app/window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

class TestConditionPanel : public QObject {
    Q_OBJECT

private slots:
    void patternCellCyclesItsPicture();
    void pagesKeepTheirOwnPatternAndAction();
    void randomButtonShowsTheDrawnPage();
    void fillButtonsKeepTheActionOption();

private:
    static QString shownPattern(const WindowFixture &f);
};

// The nine pattern pictures as text: '.' off, '#' on, '*' any.
QString TestConditionPanel::shownPattern(const WindowFixture &f) {
    QString text;
    for (int k = 0; k < 9; ++k) {
        const auto picture = f.picture(QStringLiteral("Command6(%1)").arg(k));
        text += picture == CellPicture::Off ? '.' : picture == CellPicture::On ? '#' : '*';
    }
    return text;
}

void TestConditionPanel::patternCellCyclesItsPicture() {
    WindowFixture f;
    f.click("Command8");  // all OFF
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        f.click("Command6(4)");
        seen << shownPattern(f);
    }
    QCOMPARE(seen, QStringList({"....#....", "....*....", "........."}));
    QVERIFY(f.button("Option3(4)")->isChecked());
    QVERIFY(f.button("Command6(4)")->accessibleName().endsWith("OFF"));
}

void TestConditionPanel::pagesKeepTheirOwnPatternAndAction() {
    WindowFixture f;
    auto text2 = [&f] { return f.control<QLineEdit>("Text2")->text(); };
    f.click("Command9");  // page 1: all ON, invert
    f.click("Option3(2)");
    f.click("Command11");
    QCOMPARE(text2(), "2/2");
    QCOMPARE(shownPattern(f), "*********");  // a new page: nine any, do nothing
    QVERIFY(f.button("Option3(4)")->isChecked());
    f.click("Command6(0)");
    f.click("Option3(1)");
    f.click("Command12");
    QCOMPARE(text2(), "1/2");
    QCOMPARE(shownPattern(f), "#########");
    QVERIFY(f.button("Option3(2)")->isChecked());
    f.click("Command12");  // refused on page 1
    QCOMPARE(text2(), "1/2");
    f.click("Command11");
    QCOMPARE(text2(), "2/2");
    QCOMPARE(shownPattern(f), ".********");
    QVERIFY(f.button("Option3(1)")->isChecked());
    QCOMPARE(f.state().conditions.actions[1], kActionInvert);
    QCOMPARE(f.state().conditions.actions[2], kActionOff);

    for (int i = 0; i < 9; ++i)
        f.click("Command11");
    QCOMPARE(text2(), "9/9");
}

void TestConditionPanel::randomButtonShowsTheDrawnPage() {
    WindowFixture f({0.9, 0.9, 0.9, 0.0, 0.0, 0.0, 0.5, 0.5, 0.5, 0.8});
    f.click("Command7");
    QCOMPARE(shownPattern(f), "***...###");
    QCOMPARE(f.state().conditions.actions[1], kActionRandom);
    QVERIFY(f.button("Option3(3)")->isChecked());
}

void TestConditionPanel::fillButtonsKeepTheActionOption() {
    WindowFixture f;
    f.click("Option3(0)");
    f.click("Command8");
    QCOMPARE(shownPattern(f), ".........");
    f.click("Command9");
    QCOMPARE(shownPattern(f), "#########");
    f.click("Command10");
    QCOMPARE(shownPattern(f), "*********");
    QVERIFY(f.button("Option3(0)")->isChecked());
    QCOMPARE(f.state().conditions.actions[1], kActionOn);
}

QTEST_MAIN(TestConditionPanel)
#include "tst_condition_panel.moc"
