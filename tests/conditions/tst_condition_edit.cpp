// The rules of the condition editor: cycling a pattern cell and drawing a page at random.

#include <QtTest>

#include "conditions/condition_edit.h"
#include "support/fixed_random.h"

using namespace tavimo;
using namespace tavimo::test;

class TestConditionEdit : public QObject {
    Q_OBJECT

private slots:
    void cycleStepsOffOnAnyOff();
    void randomPageDrawsCellsThenAnAction_data();
    void randomPageDrawsCellsThenAnAction();
};

void TestConditionEdit::cycleStepsOffOnAnyOff() {
    Pattern pattern;
    pattern.fill(kPatternOff);
    const Pattern before = pattern;
    QList<int> seen;
    for (int i = 0; i < 3; ++i) {
        cyclePatternCell(pattern, 4);
        seen << pattern.at(4);
    }
    QCOMPARE(seen, QList<int>({kPatternOn, kPatternAny, kPatternOff}));
    QCOMPARE(pattern, before);
}

void TestConditionEdit::randomPageDrawsCellsThenAnAction_data() {
    QTest::addColumn<double>("actionDraw");
    QTest::addColumn<Action>("action");
    QTest::newRow("lowest draw gives ON") << 0.0 << Action::On;
    QTest::newRow("0.26 gives OFF") << 0.26 << Action::Off;
    QTest::newRow("0.5 gives invert") << 0.5 << Action::Invert;
    QTest::newRow("highest draw gives random, never do-nothing") << 0.99999 << Action::Random;
}

void TestConditionEdit::randomPageDrawsCellsThenAnAction() {
    QFETCH(double, actionDraw);
    QFETCH(Action, action);
    FixedRandom random{0.0, 0.34, 0.67, 0.99, 0.33, 0.5, 0.1, 0.9, 0.6, actionDraw};
    Pattern pattern;
    Action drawn = Action::Nothing;
    randomizePage(pattern, drawn, random);
    QList<int> cells;
    for (int k = 0; k < kPatternCells; ++k)
        cells << pattern.at(k);
    QCOMPARE(cells, QList<int>({0, 1, 2, 2, 0, 1, 0, 2, 1}));
    QCOMPARE(drawn, action);
    QCOMPARE(random.reseeds, 1u);
    QCOMPARE(random.drawn, 10u);
}

QTEST_APPLESS_MAIN(TestConditionEdit)
#include "tst_condition_edit.moc"
