// The check of the conditions over the 512 neighbourhoods. Every finding is held against the
// step itself: a board is laid out for each neighbourhood and stepped with the pages and without
// the pages the finding names, and the 512 outcomes compared (a draw is an outcome of its own:
// the cell differs between a step that draws all 0 and one that draws all 1).

#include <QtTest>
#include <algorithm>
#include <random>

#include "random_rules.h"
#include "trial/condition_check.h"
#include "trial/explanation_text.h"
#include "trial/step_engine.h"
#include "trial_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

class ConstantRandom final : public RandomSource {
public:
    explicit ConstantRandom(double value) : value_(value) {}
    void reseed() override {}
    double next() override { return value_; }

private:
    double value_;
};

constexpr int kDrawn = 2;  // the outcome of a cell that a draw decides

// The outcome of each of the 512 neighbourhoods by the step: 0, 1 or kDrawn, read from the cell
// (4, 4) of a board that holds neighbourhood i around it.
std::array<int, kNeighbourhoods> outcomesByStep(const ConditionSet &conditions) {
    const StepEngine engine(Mode::Normal, conditions);
    std::array<int, kNeighbourhoods> outcomes{};
    for (int i = 0; i < kNeighbourhoods; ++i) {
        BitBoard board = 0;
        for (int k = 0; k < kPatternCells; ++k)
            if ((i >> k) & 1)
                board |= BitBoard{1} << (kBoardSide * (3 + k / 3) + 3 + k % 3);
        ConstantRandom zeros(0.0);
        ConstantRandom ones(0.999);
        const int centre = kBoardSide * 4 + 4;
        const int withZeros = static_cast<int>((engine.step(board, zeros) >> centre) & 1U);
        const int withOnes = static_cast<int>((engine.step(board, ones) >> centre) & 1U);
        outcomes[i] = withZeros == withOnes ? withZeros : kDrawn;
    }
    return outcomes;
}

// The step's outcomes of a condition set, and whether leaving out pages keeps all 512.
class ByStep {
public:
    explicit ByStep(const ConditionSet &conditions)
        : conditions_(conditions), outcomes_(outcomesByStep(conditions)) {}

    bool removable(std::initializer_list<int> pages) const {
        ConditionSet fewer = conditions_;
        for (const int page : pages)
            fewer.actions[page] = Action::Nothing;
        return outcomesByStep(fewer) == outcomes_;
    }

private:
    ConditionSet conditions_;
    std::array<int, kNeighbourhoods> outcomes_;
};

// The first finding of check that does not hold by the step: the pages it names can go, alone or
// together, and a pair named the same has equal patterns and actions. Empty when all hold.
QString falseFinding(const ConditionSet &conditions, const ConditionCheck &check) {
    const ByStep step(conditions);
    for (const ConditionFinding &finding : check.findings) {
        const Action action = conditions.actions[finding.page];
        bool holds = false;
        switch (finding.kind) {
            case ConditionFinding::Kind::NoEffect:
                holds = step.removable({finding.page});
                break;
            case ConditionFinding::Kind::Same:
                holds = conditions.patterns[finding.page] == conditions.patterns[finding.other] &&
                        action == conditions.actions[finding.other] && action != Action::Invert &&
                        step.removable({finding.page});
                break;
            case ConditionFinding::Kind::Cancel:
                holds = action == Action::Invert &&
                        conditions.actions[finding.other] == Action::Invert &&
                        !step.removable({finding.page}) && !step.removable({finding.other}) &&
                        step.removable({finding.page, finding.other});
                break;
        }
        if (!holds)
            return findingText(finding);
    }
    return {};
}

QStringList findingTexts(const ConditionCheck &check) {
    QStringList texts;
    for (const ConditionFinding &finding : check.findings)
        texts << findingText(finding);
    return texts;
}

const QString kUpperLeftOn = QStringLiteral("#********");

}  // namespace

class TestConditionCheck : public QObject {
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void noFalseFindingsAndNoPageMissed();
    void matchCounts_data();
    void matchCounts();
};

void TestConditionCheck::findings_data() {
    QTest::addColumn<QList<TestPage>>("pages");
    QTest::addColumn<QStringList>("findings");
    const QString p = kUpperLeftOn;
    QTest::newRow("ON whose pattern demands the centre on")
        << QList<TestPage>{{1, kCentreOn, Action::On}}
        << QStringList{"ページ 1 を外しても結果は変わりません"};
    QTest::newRow("ON with an earlier page in the way is needed; the earlier page is not")
        << QList<TestPage>{{1, kAny, Action::Off}, {2, kCentreOn, Action::On}}
        << QStringList{"ページ 1 を外しても結果は変わりません"};
    QTest::newRow("overwritten by a later page")
        << QList<TestPage>{{1, p, Action::On}, {2, kAny, Action::Off}}
        << QStringList{"ページ 1 を外しても結果は変わりません"};
    QTest::newRow("only partly overwritten")
        << QList<TestPage>{{1, kAny, Action::On}, {2, p, Action::Off}} << QStringList{};
    QTest::newRow("a random page overwritten by ON")
        << QList<TestPage>{{1, kAny, Action::Random}, {2, kAny, Action::On}}
        << QStringList{"ページ 1 を外しても結果は変わりません"};
    QTest::newRow("invert after random leaves it drawn")
        << QList<TestPage>{{1, kAny, Action::Random}, {2, kAny, Action::Invert}}
        << QStringList{"ページ 2 を外しても結果は変わりません"};
    QTest::newRow("a page above the page count")
        << QList<TestPage>{{12, kCentreOff, Action::Off}}
        << QStringList{"ページ 12 を外しても結果は変わりません"};
    QTest::newRow("do-nothing pages take no part")
        << QList<TestPage>{{1, p, Action::Nothing}, {2, p, Action::On}} << QStringList{};
    // Either of two equal pages can go, but not both.
    QTest::newRow("same condition")
        << QList<TestPage>{{1, p, Action::On}, {4, p, Action::On}}
        << QStringList{"ページ 1 を外しても結果は変わりません", "ページ 1 と 4 は同じ条件です",
                       "ページ 4 を外しても結果は変わりません"};
    QTest::newRow("same condition with an invert between")
        << QList<TestPage>{{1, p, Action::Off}, {2, kAny, Action::Invert}, {3, p, Action::Off}}
        << QStringList{"ページ 1 を外しても結果は変わりません", "ページ 1 と 3 は同じ条件です"};
    QTest::newRow("same random condition")
        << QList<TestPage>{{2, p, Action::Random}, {5, p, Action::Random}}
        << QStringList{"ページ 2 を外しても結果は変わりません", "ページ 2 と 5 は同じ条件です",
                       "ページ 5 を外しても結果は変わりません"};
    QTest::newRow("same pattern, other actions")
        << QList<TestPage>{{1, p, Action::On}, {2, p, Action::Off}}
        << QStringList{"ページ 1 を外しても結果は変わりません"};
    QTest::newRow("two inverts cancel")
        << QList<TestPage>{{1, p, Action::Invert}, {3, p, Action::Invert}}
        << QStringList{"ページ 1 と 3 は打ち消し合います"};
    QTest::newRow("two inverts with another invert between")
        << QList<TestPage>{{1, p, Action::Invert},
                           {2, kAny, Action::Invert},
                           {3, p, Action::Invert}}
        << QStringList{"ページ 1 と 3 は打ち消し合います"};
    QTest::newRow("three inverts: the first two cancel")
        << QList<TestPage>{{1, p, Action::Invert}, {2, p, Action::Invert}, {3, p, Action::Invert}}
        << QStringList{"ページ 1 と 2 は打ち消し合います"};
    QTest::newRow("two inverts with ON between do not cancel")
        << QList<TestPage>{{1, p, Action::Invert},
                           {2, QStringLiteral("#***#****"), Action::On},
                           {3, p, Action::Invert}}
        << QStringList{};
    QTest::newRow("two inverts of other neighbourhoods")
        << QList<TestPage>{{1, p, Action::Invert}, {2, QStringLiteral("*#*******"), Action::Invert}}
        << QStringList{};
    QTest::newRow("two inverts that a later ON overwrites are each told")
        << QList<TestPage>{{1, p, Action::Invert}, {2, p, Action::Invert}, {3, kAny, Action::On}}
        << QStringList{"ページ 1 を外しても結果は変わりません",
                       "ページ 2 を外しても結果は変わりません"};
}

void TestConditionCheck::findings() {
    QFETCH(QList<TestPage>, pages);
    QFETCH(QStringList, findings);
    const ConditionSet conditions = normalProject(pages, {}).conditions;
    const ConditionCheck check = checkConditions(conditions);
    QCOMPARE(findingTexts(check), findings);
    QCOMPARE(falseFinding(conditions, check), QString());
}

// On random condition sets that often repeat a pattern: every finding holds by the step, and
// every page that can go alone is told.
void TestConditionCheck::noFalseFindingsAndNoPageMissed() {
    std::mt19937_64 random(512);
    int told[3] = {};
    for (int i = 0; i < 1500; ++i) {
        ConditionSet conditions = randomConditions(random);
        for (int slot = 2; slot <= kLastPage; ++slot)
            if (random() % 3 == 0)  // a pattern of an earlier page again
                conditions.patterns[slot] = conditions.patterns[1 + random() % (slot - 1)];
        for (int slot = 9; slot <= kLastPage; ++slot)
            if (random() % 2 == 0)
                conditions.actions[slot] = Action::Nothing;
        const ConditionCheck check = checkConditions(conditions);
        QVERIFY2(
            falseFinding(conditions, check).isEmpty(),
            qPrintable(QStringLiteral("set %1: %2").arg(i).arg(falseFinding(conditions, check))));
        const ByStep step(conditions);
        for (int slot = 1; slot <= kLastPage; ++slot) {
            if (conditions.actions[slot] == Action::Nothing)
                continue;
            const bool isTold =
                std::ranges::find(check.findings,
                                  ConditionFinding{ConditionFinding::Kind::NoEffect, slot, 0}) !=
                check.findings.end();
            QVERIFY2(isTold == step.removable({slot}),
                     qPrintable(QStringLiteral("set %1, page %2").arg(i).arg(slot)));
        }
        for (const ConditionFinding &finding : check.findings)
            ++told[static_cast<int>(finding.kind)];
    }
    qInfo("findings told: %d no effect, %d same, %d cancel", told[0], told[1], told[2]);
    QVERIFY2(told[0] > 100 && told[1] > 100 && told[2] > 10, "too few findings to show anything");
}

void TestConditionCheck::matchCounts_data() {
    QTest::addColumn<QList<TestPage>>("pages");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<int>("unmatched");
    QTest::newRow("no page in use")
        << QList<TestPage>{{1, kAny, Action::Nothing}} << QStringList{} << 512;
    QTest::newRow("nine any") << QList<TestPage>{{1, kAny, Action::Invert}}
                              << QStringList{"ページ 1: 512 通りの近所のうち 512 通りに一致"} << 0;
    QTest::newRow("two pages apart")
        << QList<TestPage>{{2, kCentreOn, Action::Off},
                           {5, QStringLiteral("#.**.****"), Action::On}}
        << QStringList{"ページ 2: 512 通りの近所のうち 256 通りに一致",
                       "ページ 5: 512 通りの近所のうち 64 通りに一致"}
        << 192;
}

void TestConditionCheck::matchCounts() {
    QFETCH(QList<TestPage>, pages);
    QFETCH(QStringList, counts);
    QFETCH(int, unmatched);
    const ConditionCheck check = checkConditions(normalProject(pages, {}).conditions);
    QStringList texts;
    for (const ConditionCheck::PageCount &count : check.pages)
        texts << pageMatchesText(count);
    QCOMPARE(texts, counts);
    QCOMPARE(check.unmatched, unmatched);
    QCOMPARE(
        unmatchedText(check.unmatched),
        QStringLiteral("%1 通りの近所はどのページにも一致しません（そのまま）").arg(unmatched));
}

QTEST_APPLESS_MAIN(TestConditionCheck)
#include "tst_condition_check.moc"
