// The zoom and full screen of the real window (表示): every designed control at its designed
// rectangle times the factor, fonts and the focus ring with it, the window's size following, the
// zoom remembered; full screen centred at the largest zoom that fits, left with F11 or Escape
// once nothing runs. Run on a screen of 1920 x 1080 (see CMakeLists.txt).

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <utility>
#include <vector>

#include "support/caption_room.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

const int kZooms[] = {100, 125, 150, 200, 250, 300, 400};

// Every designed control with its rectangle in twips, relative to its container.
std::vector<std::pair<QString, QRect>> designedControls() {
    std::vector<std::pair<QString, QRect>> controls{
        {"Option1(0)", {360, 120, 1215, 375}},  {"Option1(1)", {1800, 120, 1815, 375}},
        {"Frame1", {120, 840, 4335, 5055}},     {"Frame2", {4680, 840, 3135, 4335}},
        {"Command13", {4680, 5280, 1455, 615}}, {"Command14", {6240, 5280, 1575, 615}},
        {"Command15", {4680, 6120, 1455, 615}}, {"Command16", {6240, 6120, 1575, 615}},
        {"Text1", {120, 6120, 4335, 855}},      {"Command5", {240, 4200, 975, 615}},
        {"Command2", {1200, 4200, 975, 615}},   {"Command3", {2160, 4200, 975, 615}},
        {"Command4", {3120, 4200, 975, 615}},   {"Command12", {120, 240, 375, 375}},
        {"Text2", {600, 240, 735, 375}},        {"Command11", {1440, 240, 375, 375}},
        {"Command7", {1680, 840, 1335, 495}},   {"Command8", {1680, 1320, 1335, 495}},
        {"Command9", {1680, 1800, 1335, 495}},  {"Command10", {1680, 2280, 1335, 495}},
    };
    for (int i = 0; i < 5; ++i)
        controls.push_back(
            {QStringLiteral("Option3(%1)").arg(i), {120, 2400 + 360 * i, 1455, 375}});
    for (int n = 0; n < 64; ++n)
        controls.push_back({QStringLiteral("Command1(%1)").arg(n),
                            {240 + 480 * (n % 8), 240 + 480 * (n / 8), 495, 495}});
    for (int k = 0; k < 9; ++k)
        controls.push_back({QStringLiteral("Command6(%1)").arg(k),
                            {120 + 480 * (k % 3), 840 + 480 * (k / 3), 495, 495}});
    return controls;
}

// A length of the design at 100 % (pixels), times the zoom, rounded.
int times(int pixels, int percent) {
    return qRound(pixels * percent / 100.0);
}

QRect designedAt(const QRect &twips, int percent) {
    return {times(twips.x() / 15, percent), times(twips.y() / 15, percent),
            times(twips.width() / 15, percent), times(twips.height() / 15, percent)};
}

void press(const QKeySequence &key) {
    for (int i = 0; i < key.count(); ++i)
        QTest::keyClick(static_cast<QWidget *>(nullptr), key[i].key(), key[i].keyboardModifiers());
}

QWidget *designedArea(const WindowFixture &f) {
    return f.control("Frame1")->parentWidget();
}

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void controlsScale_data();
    void controlsScale();
    void fontsScale_data();
    void fontsScale();
    void focusRingScales_data();
    void focusRingScales();
    void optionMarksScale_data();
    void optionMarksScale();
    void backAtHundredTheWindowIsAsItWas();
    void keysStepThroughTheZooms();
    void zoomIsRemembered();
    void itemsComeFirstInTheViewMenu();
    void fullScreenCentresTheLargestFittingZoom_data();
    void fullScreenCentresTheLargestFittingZoom();
    void escapeStopsARunBeforeLeavingFullScreen();

private:
    static void addZoomRows();
};

void TestZoom::addZoomRows() {
    QTest::addColumn<int>("percent");
    for (const int percent : kZooms)
        QTest::addRow("%d %%", percent) << percent;
}

void TestZoom::controlsScale_data() {
    addZoomRows();
}

// Each control at its designed rectangle times the factor, rounded; the area and the window
// around it follow.
void TestZoom::controlsScale() {
    QFETCH(int, percent);
    WindowFixture f;
    f.trigger(QStringLiteral("zoom(%1)").arg(percent));
    for (const auto &[name, twips] : designedControls())
        QCOMPARE(f.control(name)->geometry(), designedAt(twips, percent));
    const QSize area(times(542, percent), times(477, percent));
    QCOMPARE(designedArea(f)->size(), area);
    QMainWindow *window = f.window.get();
    QTRY_COMPARE(window->size(), QSize(area.width(), window->menuBar()->height() + area.height() +
                                                         window->statusBar()->height()));
    QCOMPARE(window->centralWidget()->geometry(),
             QRect(QPoint(0, window->menuBar()->height()), area));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(f.button("Command1(0)")->iconSize(), QSize(times(29, percent), times(29, percent)));
    QCOMPARE(f.control<QAction>(QStringLiteral("zoom(%1)").arg(percent))->isChecked(), true);
}

void TestZoom::fontsScale_data() {
    addZoomRows();
}

// Each caption's type grows with the zoom (within a pixel of its size at 100 % times the factor:
// a caption drawn smaller to fit its room is fitted again) and fits its room as well as it did
// at 100 %.
void TestZoom::fontsScale() {
    QFETCH(int, percent);
    WindowFixture f;
    struct Designed {
        QString name;
        int pixels;
        double overflow;  // how much wider than its room the caption is (1: just fits)
    };
    const auto overflowOf = [](QWidget *control) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button == nullptr || button->text().isEmpty())
            return 0.0;
        return QFontMetrics(button->font()).horizontalAdvance(button->text()) /
               static_cast<double>(captionRoom(button));
    };
    std::vector<Designed> designed;
    for (const auto &[name, twips] : designedControls()) {
        QWidget *control = f.control(name);
        designed.push_back({name, QFontInfo(control->font()).pixelSize(), overflowOf(control)});
    }
    f.trigger(QStringLiteral("zoom(%1)").arg(percent));
    for (const Designed &was : designed) {
        QWidget *control = f.control(was.name);
        const int now = QFontInfo(control->font()).pixelSize();
        QVERIFY2(std::abs(now - times(was.pixels, percent)) <= 1,
                 qPrintable(QStringLiteral("%1: %2 px, %3 px at 100 %")
                                .arg(was.name)
                                .arg(now)
                                .arg(was.pixels)));
        QVERIFY2(overflowOf(control) <= std::max(1.0, was.overflow + 0.02), qPrintable(was.name));
    }
    QCOMPARE(QFontInfo(f.control("Frame1")->font()).pixelSize(),
             times(QFontInfo(f.window->font()).pixelSize(), percent));
}

void TestZoom::focusRingScales_data() {
    addZoomRows();
}

// The focus ring's two bands, black then white from the edge in, each 2 pixels wide times the
// factor.
void TestZoom::focusRingScales() {
    QFETCH(int, percent);
    WindowFixture f;
    f.trigger(QStringLiteral("zoom(%1)").arg(percent));
    f.button("Command1(0)")->setFocus();
    f.key(Qt::Key_Right);
    QAbstractButton *cell = f.button("Command1(1)");
    QCOMPARE(QApplication::focusWidget(), cell);
    const QImage shown = cell->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const int band = qRound(std::max(2, times(2, percent)) * ratio);
    const int middle = shown.height() / 2;
    for (int x = 0; x < 2 * band; ++x)
        QCOMPARE(QColor(shown.pixel(x, middle)), x < band ? QColor(Qt::black) : QColor(Qt::white));
    QVERIFY(shown.pixel(2 * band, middle) != qRgb(255, 255, 255));
}

void TestZoom::optionMarksScale_data() {
    addZoomRows();
}

// The round mark of an option grows with the zoom too.
void TestZoom::optionMarksScale() {
    QFETCH(int, percent);
    WindowFixture f;
    const auto markOf = [](QAbstractButton *option) {
        QStyleOptionButton look;
        look.initFrom(option);
        return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
    };
    const QSize designed = markOf(f.button("Option3(0)")).size();
    f.trigger(QStringLiteral("zoom(%1)").arg(percent));
    for (const char *name : {"Option1(0)", "Option1(1)", "Option3(0)", "Option3(4)"})
        QCOMPARE(markOf(f.button(name)).size(),
                 QSize(times(designed.width(), percent), times(designed.height(), percent)));
}

// A window zoomed and brought back to 100 % looks exactly as it did.
void TestZoom::backAtHundredTheWindowIsAsItWas() {
    WindowFixture f;
    f.click("Command1(9)");
    f.click("Option3(1)");
    const QImage before = f.window->grab().toImage();
    for (const int percent : {400, 125, 100})
        f.trigger(QStringLiteral("zoom(%1)").arg(percent));
    QTRY_COMPARE(f.window->size(), before.size() / before.devicePixelRatio());
    QCOMPARE(f.window->grab().toImage(), before);
}

// Ctrl++ (and Ctrl+= for keyboards where + needs Shift) and Ctrl+- step through the zooms and
// rest at either end; Ctrl+0 goes back to 100 %.
void TestZoom::keysStepThroughTheZooms() {
    WindowFixture f;
    QWidget *area = designedArea(f);
    const auto zoomNow = [area] { return qRound(area->width() * 100.0 / 542); };
    press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(zoomNow(), 125);
    press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QCOMPARE(zoomNow(), 150);
    for (int i = 0; i < 6; ++i)
        press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(zoomNow(), 400);
    QVERIFY(!f.control<QAction>("zoomIn")->isEnabled());
    press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(zoomNow(), 300);
    press(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(zoomNow(), 100);
    QVERIFY(!f.control<QAction>("zoomOut")->isEnabled());
    press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(zoomNow(), 100);
}

// The next window opens at the zoom last chosen.
void TestZoom::zoomIsRemembered() {
    auto settings = std::make_shared<QTemporaryDir>();
    {
        WindowFixture first({}, nullptr, settings);
        first.trigger("zoom(250)");
    }
    WindowFixture next({}, nullptr, settings);
    QCOMPARE(designedArea(next)->size(), QSize(times(542, 250), times(477, 250)));
    QCOMPARE(next.button("Command1(63)")->geometry(), designedAt({3600, 3600, 495, 495}, 250));
    QVERIFY(next.control<QAction>("zoom(250)")->isChecked());
}

// The zoom items are one group at the top of 表示, whatever else the menu holds.
void TestZoom::itemsComeFirstInTheViewMenu() {
    WindowFixture f;
    const QList<QAction *> items = f.control<QMenu>("view")->actions();
    QVERIFY(items.size() >= 6);
    QCOMPARE(items[0]->objectName(), QStringLiteral("zoomIn"));
    QCOMPARE(items[0]->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                                         QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
    QCOMPARE(items[1]->objectName(), QStringLiteral("zoomOut"));
    QCOMPARE(items[2]->objectName(), QStringLiteral("zoomReset"));
    QCOMPARE(items[3]->menu()->objectName(), QStringLiteral("zoom"));
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5]->objectName(), QStringLiteral("fullScreen"));
    QCOMPARE(items[5]->shortcut(), QKeySequence(Qt::Key_F11));
}

void TestZoom::fullScreenCentresTheLargestFittingZoom_data() {
    QTest::addColumn<int>("windowZoom");
    QTest::addColumn<int>("leaveKey");
    QTest::newRow("from 100 %, F11 leaves") << 100 << int(Qt::Key_F11);
    QTest::newRow("from 300 %, Escape leaves") << 300 << int(Qt::Key_Escape);
}

// On the screen of 1920 x 1080, less the menus and the status bar, 200 % is the largest zoom
// that fits; the area stands in the middle of a plain stage, the menus stay, the zoom items
// rest. Leaving gives back the window and its zoom.
void TestZoom::fullScreenCentresTheLargestFittingZoom() {
    QFETCH(int, windowZoom);
    QFETCH(int, leaveKey);
    WindowFixture f;
    QMainWindow *window = f.window.get();
    f.trigger(QStringLiteral("zoom(%1)").arg(windowZoom));
    const QSize windowSize = window->size();
    press(QKeySequence(Qt::Key_F11));
    QTRY_VERIFY(window->isFullScreen());
    QWidget *stage = window->centralWidget();
    QTRY_COMPARE(window->size(), window->screen()->size());
    QWidget *area = designedArea(f);
    QTRY_COMPARE(area->size(), QSize(times(542, 200), times(477, 200)));
    QVERIFY(QSize(times(542, 250), times(477, 250)).height() > stage->height());
    QCOMPARE(area->pos(),
             QPoint((stage->width() - area->width()) / 2, (stage->height() - area->height()) / 2));
    QCOMPARE(f.control("Command1(9)")->geometry(), designedAt({720, 720, 495, 495}, 200));
    QVERIFY(stage->autoFillBackground());
    QVERIFY(window->menuBar()->isVisible());
    QVERIFY(f.control<QAction>("fullScreen")->isChecked());
    for (const char *item : {"zoomIn", "zoomOut", "zoomReset"})
        QVERIFY(!f.control<QAction>(item)->isEnabled());

    press(QKeySequence(leaveKey));
    QTRY_VERIFY(!window->isFullScreen());
    QTRY_COMPARE(window->size(), windowSize);
    QCOMPARE(area->size(), QSize(times(542, windowZoom), times(477, windowZoom)));
    QCOMPARE(area->pos(), QPoint(0, 0));
    QVERIFY(!f.control<QAction>("fullScreen")->isChecked());
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

// Escape at full screen stops a run first (the window stays at full screen), and leaves full
// screen only when nothing runs.
void TestZoom::escapeStopsARunBeforeLeavingFullScreen() {
    WindowFixture f;
    QMainWindow *window = f.window.get();
    f.trigger("fullScreen");
    QTRY_VERIFY(window->isFullScreen());
    f.click("Option1(1)");
    f.click("Command1(9)");
    f.trigger("runContinuously");
    QVERIFY(f.control<QAction>("runContinuously")->isChecked());
    press(QKeySequence(Qt::Key_Escape));
    QVERIFY(!f.control<QAction>("runContinuously")->isChecked());
    QVERIFY(window->isFullScreen());
    press(QKeySequence(Qt::Key_Escape));
    QTRY_VERIFY(!window->isFullScreen());
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
