// The lamps of the real window are sharp at every zoom on screens of scale 1, 1.5 and 2 (the
// test runs once under each QT_SCALE_FACTOR, see CMakeLists.txt): each cell shows the lamp drawn
// for exactly its number of screen pixels, pixel for pixel, so no colour from smoothing a smaller
// picture can be there.

#include <QtTest>

#include "controls/lamp_art.h"
#include "support/sub_image.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

class TestSharpLamps : public QObject {
    Q_OBJECT

private slots:
    void lampsAreDrawnForTheirPixels_data();
    void lampsAreDrawnForTheirPixels();
};

void TestSharpLamps::lampsAreDrawnForTheirPixels_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : {100, 125, 150, 200, 250, 300, 400})
        QTest::addRow("%d %%", percent) << percent;
}

void TestSharpLamps::lampsAreDrawnForTheirPixels() {
    QFETCH(int, percent);
    WindowFixture f;
    f.trigger(QStringLiteral("zoom(%1)").arg(percent));
    f.click("Command1(9)");
    const struct {
        const char *cell;
        CellPicture kind;
    } shown[] = {{"Command1(0)", CellPicture::Off},
                 {"Command1(9)", CellPicture::On},
                 {"Command6(4)", CellPicture::Any}};
    for (const auto &[name, kind] : shown) {
        QAbstractButton *cell = f.button(name);
        const QImage rendering = cell->grab().toImage();
        const qreal ratio = rendering.devicePixelRatio();
        QCOMPARE(ratio, qApp->devicePixelRatio());
        const int side = qRound(cell->iconSize().width() * ratio);
        QVERIFY2(findExactly(rendering, drawLamp(kind, side)),
                 qPrintable(QStringLiteral("%1 at scale %2").arg(name).arg(ratio)));
    }
}

QTEST_MAIN(TestSharpLamps)
#include "tst_sharp_lamps.moc"
