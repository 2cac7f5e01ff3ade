// Condition pages: cycling a pattern cell, the fills, the random page, the page buttons
// and the mode.

#include <QtTest>

#include "conditions/condition_edit.h"
#include "support/fixed_random.h"

using namespace tavimo;
using namespace tavimo::test;

class TestConditionEdit : public QObject {
    Q_OBJECT

private slots:
    void cycleStepsOffOnAnyOff();
    void fillsLeaveTheAction_data();
    void fillsLeaveTheAction();
    void randomPageDrawsCellsThenAnAction_data();
    void randomPageDrawsCellsThenAnAction();
    void pageButtons_data();
    void pageButtons();
    void modeDecidesWhetherConditionsCanBeEdited();
};

void TestConditionEdit::cycleStepsOffOnAnyOff() {
    EditorState state;
    state.currentPage = 2;
    state.pageCount = 2;
    fillPattern(state, kPatternOff);
    setAction(state, kActionInvert);
    const Pattern before = state.currentPattern();
    QList<int> seen;
    for (int i = 0; i < 3; ++i) {
        cyclePatternCell(state, 4);
        seen << state.currentPattern().at(4);
    }
    QCOMPARE(seen, QList<int>({kPatternOn, kPatternAny, kPatternOff}));
    QCOMPARE(state.currentPattern(), before);
    QCOMPARE(state.currentAction(), kActionInvert);
    QCOMPARE(state.conditions.patterns[1], EditorState{}.conditions.patterns[1]);
}

void TestConditionEdit::fillsLeaveTheAction_data() {
    QTest::addColumn<int>("value");
    QTest::newRow("all OFF") << 0;
    QTest::newRow("all ON") << 1;
    QTest::newRow("all any") << 2;
}

void TestConditionEdit::fillsLeaveTheAction() {
    QFETCH(int, value);
    EditorState state;
    cyclePatternCell(state, 0);
    setAction(state, kActionRandom);
    fillPattern(state, static_cast<Value>(value));
    for (int k = 0; k < kPatternCells; ++k)
        QCOMPARE(state.currentPattern().at(k), value);
    QCOMPARE(state.currentAction(), kActionRandom);
}

void TestConditionEdit::randomPageDrawsCellsThenAnAction_data() {
    QTest::addColumn<double>("actionDraw");
    QTest::addColumn<int>("action");
    QTest::newRow("lowest draw gives ON") << 0.0 << int(kActionOn);
    QTest::newRow("0.26 gives OFF") << 0.26 << int(kActionOff);
    QTest::newRow("0.5 gives invert") << 0.5 << int(kActionInvert);
    QTest::newRow("highest draw gives random, never do-nothing") << 0.99999 << int(kActionRandom);
}

void TestConditionEdit::randomPageDrawsCellsThenAnAction() {
    QFETCH(double, actionDraw);
    QFETCH(int, action);
    FixedRandom random{0.0, 0.34, 0.67, 0.99, 0.33, 0.5, 0.1, 0.9, 0.6, actionDraw};
    EditorState state;
    randomizePage(state, random);
    QList<int> cells;
    for (int k = 0; k < kPatternCells; ++k)
        cells << state.currentPattern().at(k);
    QCOMPARE(cells, QList<int>({0, 1, 2, 2, 0, 1, 0, 2, 1}));
    QCOMPARE(state.currentAction(), action);
    QCOMPARE(random.reseeds, 1u);
    QCOMPARE(random.drawn, 10u);
}

void TestConditionEdit::pageButtons_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("presses");  // '>' next, '<' previous
    QTest::addColumn<QString>("shown");    // the indicator after each press
    QTest::newRow("next adds a page") << 1 << 1 << ">"
                                      << "2/2";
    QTest::newRow("back keeps the count") << 1 << 1 << "><>"
                                          << "2/2 1/2 2/2";
    QTest::newRow("previous on page 1 refuses") << 1 << 3 << "<"
                                                << "1/3";
    QTest::newRow("next on page 9 refuses") << 9 << 9 << ">"
                                            << "9/9";
    QTest::newRow("next stops at page 9") << 8 << 8 << ">>"
                                          << "9/9 9/9";
    QTest::newRow("next within the pages in use") << 2 << 5 << ">"
                                                  << "3/5";
}

void TestConditionEdit::pageButtons() {
    QFETCH(int, page);
    QFETCH(int, count);
    QFETCH(QString, presses);
    QFETCH(QString, shown);
    EditorState state;
    state.currentPage = static_cast<Value>(page);
    state.pageCount = static_cast<Value>(count);
    QStringList indicators;
    for (QChar press : presses) {
        if (press == '>')
            nextPage(state);
        else
            previousPage(state);
        indicators << QString::fromStdString(pageIndicator(state));
    }
    QCOMPARE(indicators.join(' '), shown);
}

void TestConditionEdit::modeDecidesWhetherConditionsCanBeEdited() {
    EditorState state;
    QVERIFY(conditionsEditable(state));
    setMode(state, kModeLife);
    QCOMPARE(state.mode, kModeLife);
    QVERIFY(!conditionsEditable(state));
    setMode(state, kModeNormal);
    QVERIFY(conditionsEditable(state));
}

QTEST_APPLESS_MAIN(TestConditionEdit)
#include "tst_condition_edit.moc"
