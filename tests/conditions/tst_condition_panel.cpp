// The condition frame and the mode options clicked and drawn on for real: the page indicator,
// the pattern pictures and the action option always show the page shown, and the frame rests in
// life mode.

#include <QAccessible>
#include <QButtonGroup>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QtTest>

#include "conditions/condition_panel.h"
#include "conditions/mode_choice.h"
#include "controls/controls.h"
#include "controls/look.h"
#include "support/cell_drag.h"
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
    // Drags over the pattern; see CellDrag.
    void drag(const QString &script) const {
        CellDrag(button("Command6(0)"), button("Command6(1)"), button("Command6(3)"))
            .play(script, button("Command7"));
    }

    Document document;
    FixedRandom random;
    QWidget host;
};

}  // namespace

class TestConditionPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(); }
    void patternCellCyclesItsPicture();
    void pageButtons_data();
    void pageButtons();
    void pagesKeepTheirOwnPatternAndAction();
    void randomButtonShowsTheDrawnPage();
    void fillButtonsKeepTheActionOption();
    void lifeModeRestsTheFrame();
    void pageKeys();
    void strokes_data();
    void strokes();
    void optionsAnswerAcrossTheirRectangle_data();
    void optionsAnswerAcrossTheirRectangle();
    void captionsThatFitKeepTheWindowFont_data();
    void captionsThatFitKeepTheWindowFont();
};

namespace {

// The pattern drawn by nine characters, '.' off, '#' on and '*' any, on page 1 of a project
// with pageCount pages, in mode.
Project projectWith(const QString &pattern, Value pageCount = 1, Mode mode = Mode::Normal) {
    Project project{.mode = mode, .pageCount = pageCount};
    for (int k = 0; k < kPatternCells; ++k)
        project.conditions.patterns[1].at(k) = pattern[k] == '.'   ? kPatternOff
                                               : pattern[k] == '#' ? kPatternOn
                                                                   : kPatternAny;
    return project;
}

// The names of the option buttons, the actions' and the modes'.
void addOptionRows() {
    QTest::addColumn<QString>("option");
    for (int i = 0; i < kActionCount; ++i)
        QTest::newRow(qPrintable(memberName("Option3", i))) << memberName("Option3", i);
    for (int i = 0; i < 2; ++i)
        QTest::newRow(qPrintable(memberName("Option1", i))) << memberName("Option1", i);
}

}  // namespace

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
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.drag("p0,1 m2,1 r2,1");  // and so is a stroke
    QCOMPARE(rig.shownPattern(), "****.****");

    rig.click("Option1(0)");
    QCOMPARE(rig.document.project().mode, Mode::Normal);
    QVERIFY(rig.button("Command6(4)")->isEnabled());
    QCOMPARE(rig.conditions().patterns[1].at(4), kPatternOff);
    QVERIFY(rig.button("Option3(0)")->isChecked());

    rig.document.undo();  // back to life mode: the option follows
    QVERIFY(rig.button("Option1(1)")->isChecked());
    QVERIFY(!rig.control("Frame2")->isEnabled());

    rig.document.redo();  // normal mode, and a press on a pattern cell
    rig.drag("p0,1");
    rig.document.undo();  // life mode while the button is held: the frame rests at once
    rig.drag("m2,1 r2,1");
    QCOMPARE(rig.shownPattern(), "****.****");
}

// The page buttons answer Ctrl+PgUp and Ctrl+PgDn from anywhere in the window, say so in their
// tooltips, and rest with the frame in life mode.
void TestConditionPanel::pageKeys() {
    PanelRig rig;
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    const QKeySequence previous(Qt::CTRL | Qt::Key_PageUp);
    const QKeySequence next(Qt::CTRL | Qt::Key_PageDown);
    QVERIFY(
        rig.button("Command12")->toolTip().contains(previous.toString(QKeySequence::NativeText)));
    QVERIFY(rig.button("Command11")->toolTip().contains(next.toString(QKeySequence::NativeText)));
    rig.button("Command6(4)")->setFocus();
    rig.key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(rig.indicator(), "2/2");
    rig.key(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(rig.indicator(), "3/3");
    rig.key(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(rig.indicator(), "2/3");
    rig.click("Option1(1)");
    rig.key(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(rig.indicator(), "2/3");
}

// Each stroke is played over the real pattern buttons of page 1, and is one undo step named as
// a click's edit: undo gives the pattern back, redo the stroke again.
void TestConditionPanel::strokes_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("plain click cycles") << "*********"
                                        << "p1,1 r1,1"
                                        << "****.****";
    QTest::newRow("along a row") << "........."
                                 << "p0,0 m1,0 m2,0 r2,0"
                                 << "###......";
    QTest::newRow("a quick diagonal") << "........."
                                      << "p0,0 m2,2 r2,2"
                                      << "#...#...#";
    QTest::newRow("from ON the stroke draws any") << "#########"
                                                  << "p2,0 m0,0 r0,0"
                                                  << "***######";
    QTest::newRow("from any the stroke draws OFF") << "*********"
                                                   << "p0,2 m0,0 r0,0"
                                                   << ".**.**.**";
    QTest::newRow("off the pattern and back") << "........."
                                              << "p0,0 m0,-1 m2,-1 m2,0 r2,0"
                                              << "#.#......";
    QTest::newRow("released off the pattern") << "........."
                                              << "p0,1 m1,1 m5,1 r5,1"
                                              << "...###...";
    QTest::newRow("Escape ends the stroke as done so far") << "........."
                                                           << "p0,0 m1,0 esc m2,0 r2,0"
                                                           << "##.......";
    QTest::newRow("another page ends the stroke") << "........."
                                                  << "p0,0 m1,0 next m2,0 r2,0"
                                                  << "##.......";
}

void TestConditionPanel::strokes() {
    QFETCH(QString, start);
    QFETCH(QString, stroke);
    QFETCH(QString, drawn);
    PanelRig rig;
    const Project project = projectWith(start, 2);
    rig.document.startOver(project, QString());
    QVERIFY(QTest::qWaitForWindowActive(&rig.host));
    rig.drag(stroke);
    rig.document.showPage(1);
    QCOMPARE(rig.shownPattern(), drawn);
    QCOMPARE(rig.document.history().count(), 1);
    QCOMPARE(rig.document.undoName(), "条件のマスの切り替え");
    QCOMPARE(rig.conditions().patterns[2], project.conditions.patterns[2]);  // as it was
    rig.document.undo();
    QCOMPARE(rig.shownPattern(), start);
    rig.document.redo();
    QCOMPARE(rig.shownPattern(), drawn);
}

// A click anywhere in an option's designed rectangle chooses it, also right of a short caption;
// the options stay options for the keyboard and for assistive tools.
void TestConditionPanel::optionsAnswerAcrossTheirRectangle_data() {
    addOptionRows();
}

void TestConditionPanel::optionsAnswerAcrossTheirRectangle() {
    QFETCH(QString, option);
    PanelRig rig;
    QAbstractButton *target = rig.button(option);
    for (QAbstractButton *other : target->group()->buttons())
        if (other != target)
            rig.click(other->objectName());  // chooses another first
    QVERIFY(!target->isChecked());
    QTest::mouseClick(target, Qt::LeftButton, {},
                      QPoint(target->width() - 2, target->height() / 2));
    QVERIFY(target->isChecked());
    const bool action = option.startsWith("Option3");
    const int index = option.mid(8, 1).toInt();
    if (action)
        QCOMPARE(static_cast<int>(rig.conditions().actions[1]), index);
    else
        QCOMPARE(static_cast<int>(rig.document.project().mode), index);
    QCOMPARE(QAccessible::queryAccessibleInterface(target)->role(), QAccessible::RadioButton);
}

// A caption keeps the window's font when it fits beside the mark at that font; only a caption
// that does not fit is drawn smaller, and then fits.
void TestConditionPanel::captionsThatFitKeepTheWindowFont_data() {
    addOptionRows();
}

void TestConditionPanel::captionsThatFitKeepTheWindowFont() {
    QFETCH(QString, option);
    PanelRig rig;
    QAbstractButton *target = rig.button(option);
    QStyleOptionButton look;
    look.initFrom(target);
    look.text = target->text();
    const int room =
        target->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, target).width();
    const QFont windowFont = rig.host.font();
    const int windowPixels = QFontInfo(windowFont).pixelSize();
    const int pixels = QFontInfo(target->font()).pixelSize();
    if (QFontMetrics(windowFont).horizontalAdvance(target->text()) <= room) {
        QCOMPARE(pixels, windowPixels);
    } else {
        QVERIFY(pixels < windowPixels);
        QVERIFY(QFontMetrics(target->font()).horizontalAdvance(target->text()) <= room);
    }
}

QTEST_MAIN(TestConditionPanel)
#include "tst_condition_panel.moc"
