// The check of the conditions and all pages at a glance, in the panel "説明" of the real window:
// the check lists each page in use with how many of the 512 neighbourhoods it matches, the
// findings naming their pages, and the neighbourhoods no page matches; choosing a line shows
// its page. The overview shows every page in use in order, marks the page shown, shows a page
// clicked, and moves or removes the page shown, each one undo step. The short help and the
// tooltips of the pattern cells and page buttons say what "*" means, that the board wraps at its
// edges and that later pages win.

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "explain_fixture.h"
#include "support/state_text.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// Pages 1 and 2 the same, 3 and 4 inverts that cancel each other, 5 doing nothing.
Project checkedProject() {
    Project project = normalProject({{1, kCentreOff, Action::On},
                                     {2, kCentreOff, Action::On},
                                     {3, "#********", Action::Invert},
                                     {4, "#********", Action::Invert},
                                     {5, kAny, Action::Nothing}},
                                    {});
    // Setting the page count to 5 makes pages 1 to 5 the pages in use, so the lists and tiles
    // below stop at page 5 and no tile 6 exists.
    project.pageCount = 5;
    return project;
}

// Gathers the item texts in row order, so a whole list can be compared in one QCOMPARE and a slice
// can be taken with mid().
QStringList linesOf(const QListWidget *list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

}  // namespace

// Each slot builds its own window and project, so no slot depends on another; the _data slot feeds
// one run of its test per row.
class TestPageOverview : public QObject {
    Q_OBJECT

private slots:
    void checkListsPagesAndFindings();
    void choosingAFindingShowsItsPage();
    void checkFollowsTheConditions();
    void overviewShowsEveryPageInUse();
    void moveAndRemoveAreUndoSteps_data();
    void moveAndRemoveAreUndoSteps();
    void neverBelowOnePage();
    void helpAndTooltipsSayHowPagesWork();
};

void TestPageOverview::checkListsPagesAndFindings() {
    ExplainWindow w;
    w.load(checkedProject());
    // Triggering the check action must also open the panel, which is why the panel's visibility is
    // asserted rather than set.
    w.f.trigger("checkConditions");
    QVERIFY(w.f.control<QWidget>("explainPanel")->isVisible());
    auto *results = w.f.control<QListWidget>("checkResults");
    QVERIFY(results->isVisible());
    // Focus goes to the results so a line can be chosen by keyboard at once, as the next test does
    // with Return.
    QCOMPARE(QApplication::focusWidget(), results);
    // The first four lines count matches per page, then come the findings, and the last line
    // counts neighbourhoods matched by no page; findings are compared in this exact order.
    QCOMPARE(linesOf(results), QStringList({
                                   "ページ 1: 512 通りの近所のうち 256 通りに一致",
                                   "ページ 2: 512 通りの近所のうち 256 通りに一致",
                                   "ページ 3: 512 通りの近所のうち 256 通りに一致",
                                   "ページ 4: 512 通りの近所のうち 256 通りに一致",
                                   "ページ 1 を外しても結果は変わりません",
                                   "ページ 1 と 2 は同じ条件です",
                                   "ページ 2 を外しても結果は変わりません",
                                   "ページ 3 と 4 は打ち消し合います",
                                   "128 通りの近所はどのページにも一致しません（そのまま）",
                               }));
    QCOMPARE(w.f.project(), checkedProject());  // the check changes nothing
}

void TestPageOverview::choosingAFindingShowsItsPage() {
    ExplainWindow w;
    w.load(checkedProject());
    w.showPanel();
    w.f.click("checkButton");
    auto *results = w.f.control<QListWidget>("checkResults");
    const auto lineRect = [results](int row) {
        return results->visualItemRect(results->item(row));
    };
    // Rows count from 0: rows 0 to 3 are the counts, so row 6 is the finding about page 2 and
    // clicking it must show page 2.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, lineRect(6).center());
    QCOMPARE(w.f.document().session().pageShown, Value{2});
    // Text2 shows the page shown over the page count, here 2 of 5.
    QCOMPARE(w.f.control<QLineEdit>("Text2")->text(), QStringLiteral("2/5"));
    // Row 7 names pages 3 and 4; Return on it shows the first of them, page 3.
    results->setCurrentRow(7);  // and by the keyboard
    QTest::keyClick(results, Qt::Key_Return);
    QCOMPARE(w.f.document().session().pageShown, Value{3});
    QCOMPARE(results->currentRow(), 7);  // the line chosen stays
    // Showing pages from the findings is not an edit, so nothing becomes undoable.
    QVERIFY(!w.f.document().canUndo());
}

void TestPageOverview::checkFollowsTheConditions() {
    ExplainWindow w;
    w.load(checkedProject());
    w.showPanel();
    w.f.click("checkButton");
    auto *results = w.f.control<QListWidget>("checkResults");
    w.f.click("Command11");   // page 2
    // Page 2 no longer matches page 1's results, so the "same" finding and the removable-page-2
    // finding go; page 1 stays removable because the later page 2 wins wherever both match. mid(4)
    // skips the four count lines.
    w.f.click("Option3(1)");  // OFF(0): no longer the same as page 1, and it wins over it
    QCOMPARE(
        linesOf(results).mid(4),
        QStringList({"ページ 1 を外しても結果は変わりません", "ページ 3 と 4 は打ち消し合います",
                     "128 通りの近所はどのページにも一致しません（そのまま）"}));
    // Option1(1) switches to life mode, where conditions are unused and the whole list becomes one
    // line saying so.
    w.f.click("Option1(1)");
    QCOMPARE(linesOf(results), QStringList({"ライフゲームモードでは条件を使いません"}));
}

void TestPageOverview::overviewShowsEveryPageInUse() {
    ExplainWindow w;
    w.load(checkedProject());
    w.showPanel();
    // Tab index 2 is the overview with one tile per page in use.
    w.f.control<QTabWidget>("explainTabs")->setCurrentIndex(2);
    QStringList tiles;
    for (int page = 1; page <= 5; ++page)
        tiles << w.f.control<QToolButton>(QStringLiteral("pageTile(%1)").arg(page))->text();
    // Each tile shows its page number, then its action on a second line.
    QCOMPARE(tiles, QStringList({"1\nON(1)", "2\nON(1)", "3\n反転", "4\n反転", "5\n何もしない"}));
    QVERIFY(w.f.window->findChild<QToolButton *>("pageTile(6)") == nullptr);
    // Returns the first marked tile, or 0 when none is marked, so a missing mark fails the compare
    // instead of passing silently.
    const auto checkedTile = [&w] {
        for (int page = 1; page <= 5; ++page)
            if (w.f.control<QToolButton>(QStringLiteral("pageTile(%1)").arg(page))->isChecked())
                return page;
        return 0;
    };
    QCOMPARE(checkedTile(), 1);
    w.f.click("pageTile(4)");
    QCOMPARE(w.f.document().session().pageShown, Value{4});
    QCOMPARE(checkedTile(), 4);
    w.f.click("pageTile(4)");  // the page shown stays marked
    QCOMPARE(checkedTile(), 4);
    // Command12 steps back one page, from 4 to 3, and the mark must follow.
    w.f.click("Command12");
    QCOMPARE(checkedTile(), 3);
    w.f.click("Command6(4)");  // the tile follows the pattern
    QVERIFY(w.f.control<QToolButton>("pageTile(3)")->accessibleName() ==
            QStringLiteral("ページ 3 反転"));
    w.f.click("Option1(1)");
    // Life mode ignores pages, so the overview is disabled instead of hidden.
    QVERIFY(!w.f.control<QWidget>("pageOverview")->isEnabled());  // rests in life mode
}

void TestPageOverview::moveAndRemoveAreUndoSteps_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("order");  // the old pages in their new places
    QTest::addColumn<int>("shownAfter");
    // Worked rows: page 3 moved earlier lands in place 2 and stays shown there; removing page 2
    // lets old page 3 take place 2, which stays shown; removing the last page 5 shows the new last
    // page, 4.
    QTest::newRow("earlier") << 3 << "movePageEarlier"
                             << "ページを前へ" << QList<int>{1, 3, 2, 4, 5} << 2;
    QTest::newRow("later") << 3 << "movePageLater"
                           << "ページを後ろへ" << QList<int>{1, 2, 4, 3, 5} << 4;
    QTest::newRow("removed") << 2 << "removePage"
                             << "ページの削除" << QList<int>{1, 3, 4, 5} << 2;
    QTest::newRow("the last removed") << 5 << "removePage"
                                      << "ページの削除" << QList<int>{1, 2, 3, 4} << 4;
}

void TestPageOverview::moveAndRemoveAreUndoSteps() {
    QFETCH(int, shown);
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QList<int>, order);
    QFETCH(int, shownAfter);
    ExplainWindow w;
    Project project = checkedProject();
    for (int page = 1; page <= 5; ++page)
        project.conditions.patterns[page].at(8) = static_cast<Value>(page % 3);  // tell apart
    w.load(project);
    w.showPanel();
    w.f.control<QTabWidget>("explainTabs")->setCurrentIndex(2);
    w.f.document().showPage(shown);
    // Taken after showPage, so the snapshot includes the shown page and undo must restore it too.
    const EditableState before = w.f.state();

    w.f.click(button);
    QCOMPARE(w.f.document().undoName(), name);
    QCOMPARE(w.f.project().pageCount, static_cast<Value>(order.size()));
    for (int place = 1; place <= order.size(); ++place) {
        QCOMPARE(w.f.project().conditions.patterns[place],
                 project.conditions.patterns[order[place - 1]]);
        QCOMPARE(w.f.project().conditions.actions[place],
                 project.conditions.actions[order[place - 1]]);
    }
    QCOMPARE(w.f.document().session().pageShown, static_cast<Value>(shownAfter));
    QCOMPARE(w.f.control<QLineEdit>("Text2")->text(),
             QStringLiteral("%1/%2").arg(shownAfter).arg(order.size()));
    w.f.trigger("undo");
    // describe turns the state into text, so a mismatch shows readably in the failure.
    QCOMPARE(describe(w.f.state()), describe(before));
    // One click is exactly one undo step: a single undo empties the history.
    QVERIFY(!w.f.document().canUndo());
    w.f.trigger("redo");
    // Redo must also restore the shown page from the step, not only the pages.
    QCOMPARE(w.f.document().session().pageShown, static_cast<Value>(shownAfter));
}

void TestPageOverview::neverBelowOnePage() {
    ExplainWindow w;
    w.load(normalProject({{1, kCentreOn, Action::On}}, {}));
    w.showPanel();
    w.f.control<QTabWidget>("explainTabs")->setCurrentIndex(2);
    // With one page there is nothing to move or remove, so the count can never drop below one.
    QVERIFY(!w.f.control<QPushButton>("removePage")->isEnabled());
    QVERIFY(!w.f.control<QPushButton>("movePageEarlier")->isEnabled());
    QVERIFY(!w.f.control<QPushButton>("movePageLater")->isEnabled());
    // Command11 adds and shows a second page, so it can move earlier and either page can be
    // removed.
    w.f.click("Command11");  // a second page
    QVERIFY(w.f.control<QPushButton>("removePage")->isEnabled());
    QVERIFY(w.f.control<QPushButton>("movePageEarlier")->isEnabled());
    w.f.click("removePage");
    QCOMPARE(w.f.project().pageCount, Value{1});
    QVERIFY(!w.f.control<QPushButton>("removePage")->isEnabled());
}

void TestPageOverview::helpAndTooltipsSayHowPagesWork() {
    ExplainWindow w;
    w.f.trigger("usage");
    auto *help = w.f.control<QDialog>("usageHelp");
    QVERIFY(help->isVisible());
    const QString text = w.text("usageText");
    for (const char *point :
         {"* は「どちらでもよい」", "盤面は端でつながっています", "後のページが勝ちます"})
        QVERIFY2(text.contains(QString::fromUtf8(point)), point);
    // The help must carry its picture, not only text.
    QVERIFY(!w.f.control<QLabel>("usagePicture")->pixmap().isNull());
    help->close();

    // Every pattern cell's tooltip explains "*" and that the board wraps to the opposite edge.
    for (int k = 0; k < kPatternCells; ++k) {
        const QString tip = w.f.button(QStringLiteral("Command6(%1)").arg(k))->toolTip();
        QVERIFY(tip.contains("*（どちらでもよい）"));
        QVERIFY(tip.contains("反対側の端"));
    }
    const struct {
        const char *button;
        QKeySequence key;
    } pageButtons[] = {{"Command12", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                       {"Command11", QKeySequence(Qt::CTRL | Qt::Key_PageDown)}};
    for (const auto &page : pageButtons) {
        const QString tip = w.f.button(page.button)->toolTip();
        // NativeText gives the shortcut as the platform writes it, matching the tooltip on any
        // system.
        QVERIFY(tip.contains(page.key.toString(QKeySequence::NativeText)));  // the key stays
        QVERIFY(tip.contains("後のページが勝ちます"));
    }
}

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots in declaration
// order.
QTEST_MAIN(TestPageOverview)
#include "tst_page_overview.moc"
