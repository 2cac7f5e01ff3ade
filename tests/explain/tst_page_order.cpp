// The order of the pages: a page moves one place earlier or later, or is removed with the later
// pages moving up, and the page shown follows the page it showed. Each page carries its own
// number as a tag in its first pattern cell, so that the outcome reads as the old numbers in
// their new places.

#include <QtTest>

#include "explain/page_order.h"

using namespace tavimo;

namespace {

// count pages in use, page p tagged p with action ON; page shown `shown`.
EditableState pages(int count, int shown) {
    EditableState state;
    state.project.pageCount = static_cast<Value>(count);
    state.pageShown = static_cast<Value>(shown);
    for (int p = 1; p <= count; ++p) {
        state.project.conditions.patterns[p].at(0) = static_cast<Value>(p);
        state.project.conditions.actions[p] = Action::On;
    }
    return state;
}

// The tags of the slots in use, the count and the page shown, as "2 1 3 / shown 1"; a blank
// slot reads "-".
QString describe(const EditableState &state) {
    QStringList tags;
    for (int slot = 1; slot <= kLastPage; ++slot) {
        const bool blank = state.project.conditions.patterns[slot] == Pattern{} ||
                           state.project.conditions.actions[slot] == Action::Nothing;
        if (slot <= state.project.pageCount || !blank)
            tags << (blank ? QStringLiteral("-")
                           : QString::number(state.project.conditions.patterns[slot].at(0)));
    }
    return tags.join(' ') + QStringLiteral(" / shown %1").arg(state.pageShown);
}

}  // namespace

class TestPageOrder : public QObject {
    Q_OBJECT

private slots:
    void movePage_data();
    void movePage();
    void removePage_data();
    void removePage();
    void removalMovesEveryLaterSlotUp();
};

void TestPageOrder::movePage_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("by");
    QTest::addColumn<QString>("after");
    QTest::newRow("earlier, the page shown follows") << 3 << 2 << 2 << -1 << "2 1 3 / shown 1";
    QTest::newRow("later, the page shown follows") << 3 << 2 << 2 << +1 << "1 3 2 / shown 3";
    QTest::newRow("the page shown is the other one") << 3 << 1 << 2 << -1 << "2 1 3 / shown 2";
    QTest::newRow("another page moves") << 4 << 4 << 1 << +1 << "2 1 3 4 / shown 4";
    QTest::newRow("page 1 has no earlier place") << 3 << 1 << 1 << -1 << "1 2 3 / shown 1";
    QTest::newRow("the last page has no later place") << 3 << 3 << 3 << +1 << "1 2 3 / shown 3";
    QTest::newRow("not past the pages the editor shows")
        << 10 << 9 << 9 << +1 << "1 2 3 4 5 6 7 8 9 10 / shown 9";
    QTest::newRow("a page not in use stays") << 2 << 2 << 3 << -1 << "1 2 / shown 2";
    QTest::newRow("two places at once is no move") << 3 << 1 << 1 << +2 << "1 2 3 / shown 1";
}

void TestPageOrder::movePage() {
    QFETCH(int, count);
    QFETCH(int, shown);
    QFETCH(int, page);
    QFETCH(int, by);
    QFETCH(QString, after);
    EditableState state = pages(count, shown);
    QCOMPARE(canMovePage(state.project, page, by), describe(state) != after);
    tavimo::movePage(state, page, by);
    QCOMPARE(describe(state), after);
}

void TestPageOrder::removePage_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("after");
    QTest::newRow("the page shown, the next takes its place") << 4 << 2 << 2 << "1 3 4 / shown 2";
    QTest::newRow("the last page shown, the one before is shown")
        << 4 << 4 << 4 << "1 2 3 / shown 3";
    QTest::newRow("before the page shown, which follows its page")
        << 3 << 3 << 1 << "2 3 / shown 2";
    QTest::newRow("after the page shown") << 3 << 1 << 2 << "1 3 / shown 1";
    QTest::newRow("never below one page") << 1 << 1 << 1 << "1 / shown 1";
    QTest::newRow("a page not in use stays") << 2 << 1 << 3 << "1 2 / shown 1";
}

void TestPageOrder::removePage() {
    QFETCH(int, count);
    QFETCH(int, shown);
    QFETCH(int, page);
    QFETCH(QString, after);
    EditableState state = pages(count, shown);
    QCOMPARE(canRemovePage(state.project, page), describe(state) != after);
    tavimo::removePage(state, page);
    QCOMPARE(describe(state), after);
    QCOMPARE(state.project.conditions.patterns[kLastPage], ConditionSet::blank().patterns[0]);
}

// Slots past the count still take part in a step (a file can leave them), so they keep their
// order too: every later slot moves up, and the last becomes blank.
void TestPageOrder::removalMovesEveryLaterSlotUp() {
    EditableState state = pages(3, 1);
    state.project.conditions.patterns[12].at(0) = 12;
    state.project.conditions.actions[12] = Action::Invert;
    state.project.conditions.patterns[kLastPage].at(0) = 16;
    state.project.conditions.actions[kLastPage] = Action::Off;
    tavimo::removePage(state, 2);
    QCOMPARE(describe(state), QStringLiteral("1 3 12 16 / shown 1"));
    QCOMPARE(state.project.conditions.actions[11], Action::Invert);
    QCOMPARE(state.project.conditions.actions[15], Action::Off);
    QCOMPARE(state.project.conditions.actions[kLastPage], Action::Nothing);
    QCOMPARE(state.project.conditions.patterns[kLastPage], ConditionSet::blank().patterns[0]);
}

QTEST_APPLESS_MAIN(TestPageOrder)
#include "tst_page_order.moc"
