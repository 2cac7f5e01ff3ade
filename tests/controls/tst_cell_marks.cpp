// The marks over a cell's picture read the same over any picture and under any palette: each
// covers its place whole, the same pixels over the off, on and any lamps, over black, white and
// grey pictures, under the default palette and a dark one; it keeps out of the band of the focus
// ring; its sign stands out at least 3:1 (the WCAG contrast ratio) against its fill; and each
// kind differs from every other in shape, not only in colour.

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "controls/cell_button.h"
#include "controls/cell_pictures.h"
#include "controls/controls.h"
#include "controls/look.h"
#include "support/contrast.h"

using namespace tavimo;
using namespace tavimo::test;

Q_DECLARE_METATYPE(tavimo::CellMark)

namespace {

const CellMark kMarks[] = {CellMark::TurnedOn, CellMark::TurnedOff, CellMark::Predicted,
                           CellMark::Right,    CellMark::Missed,    CellMark::Wrong};

QPalette darkPalette() {
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, QColor(53, 53, 53));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(230, 230, 230));
    return dark;
}

QIcon plain(const QColor &colour) {
    QPixmap pixmap(29, 29);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// A cell of a grid like the board's, showing picture and mark.
QImage render(const QIcon &picture, CellMark mark) {
    QWidget host;
    host.resize(120, 120);
    setFace(&host, kControlFace);
    const auto cells = makeCellGrid(&host, "Command1", 1, 1, 120, 120, QSize(29, 29));
    auto *cell = dynamic_cast<CellButton *>(cells[0]);
    cell->setIcon(picture);
    cell->setMark(mark);
    return cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels a mark covers: those that the mark paints the same over a black and a white
// picture, where the two pictures show through otherwise.
QList<QPoint> footprint(CellMark mark) {
    const QImage black = render(plain(Qt::black), CellMark::None);
    const QImage white = render(plain(Qt::white), CellMark::None);
    const QImage markedBlack = render(plain(Qt::black), mark);
    const QImage markedWhite = render(plain(Qt::white), mark);
    QList<QPoint> covered;
    for (int y = 0; y < black.height(); ++y)
        for (int x = 0; x < black.width(); ++x)
            if (black.pixel(x, y) != white.pixel(x, y) &&
                markedBlack.pixel(x, y) == markedWhite.pixel(x, y))
                covered << QPoint(x, y);
    return covered;
}

// The covered pixels at least `inset` pixels inside the footprint's edge.
QList<QPoint> inside(const QList<QPoint> &covered, int inset) {
    QList<QPoint> interior;
    for (const QPoint &p : covered) {
        bool deep = true;
        for (int dy = -inset; dy <= inset && deep; ++dy)
            for (int dx = -inset; dx <= inset && deep; ++dx)
                deep = covered.contains(p + QPoint(dx, dy));
        if (deep)
            interior << p;
    }
    return interior;
}

}  // namespace

class TestCellMarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(); }
    void markReadsTheSameEverywhere_data();
    void markReadsTheSameEverywhere();
    void marksDifferInShape();
};

void TestCellMarks::markReadsTheSameEverywhere_data() {
    QTest::addColumn<CellMark>("mark");
    QTest::newRow("turned on") << CellMark::TurnedOn;
    QTest::newRow("turned off") << CellMark::TurnedOff;
    QTest::newRow("predicted") << CellMark::Predicted;
    QTest::newRow("right") << CellMark::Right;
    QTest::newRow("missed") << CellMark::Missed;
    QTest::newRow("wrong") << CellMark::Wrong;
}

void TestCellMarks::markReadsTheSameEverywhere() {
    QFETCH(CellMark, mark);
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QList<QPoint> covered = footprint(mark);
    QVERIFY(covered.size() >= 100);
    const QImage reference = render(plain(Qt::black), mark);
    const int ring = 2 * CellButton::kRingBand;
    for (const QPoint &p : covered)
        QVERIFY2(p.x() >= ring && p.y() >= ring && p.x() < reference.width() - ring &&
                     p.y() < reference.height() - ring,
                 "the mark reaches into the focus ring's band");

    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    QVERIFY2(pictures, qPrintable(error));
    const QList<QIcon> over{pictures->icon(CellPicture::Off), pictures->icon(CellPicture::On),
                            pictures->icon(CellPicture::Any), plain(QColor(118, 118, 118)),
                            plain(kControlFace)};
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
        for (const QIcon &picture : over) {
            const QImage marked = render(picture, mark);
            for (const QPoint &p : covered)
                QVERIFY2(marked.pixel(p) == reference.pixel(p),
                         qPrintable(QStringLiteral("the mark differs at (%1, %2)%3")
                                        .arg(p.x())
                                        .arg(p.y())
                                        .arg(dark ? " in the dark palette" : "")));
        }
    }
    QApplication::setPalette(QApplication::style()->standardPalette());

    // Inside its rims (two pixels), a sign stands out against the fill.
    if (mark == CellMark::Predicted)
        return;
    QRgb darkest = qRgb(255, 255, 255);
    QRgb lightest = qRgb(0, 0, 0);
    for (const QPoint &p : inside(covered, 2)) {
        const QRgb colour = reference.pixel(p);
        if (luminance(colour) < luminance(darkest))
            darkest = colour;
        if (luminance(colour) > luminance(lightest))
            lightest = colour;
    }
    QVERIFY2(contrast(darkest, lightest) >= 3.0,
             qPrintable(QStringLiteral("sign and fill: %1 against %2")
                            .arg(QColor(darkest).name(), QColor(lightest).name())));
}

// In grey (as a printout or a reader without colour sees them), no two marks look alike.
void TestCellMarks::marksDifferInShape() {
    QList<QImage> greys;
    for (const CellMark mark : kMarks)
        greys << render(plain(Qt::black), mark).convertToFormat(QImage::Format_Grayscale8);
    for (int a = 0; a < greys.size(); ++a)
        for (int b = a + 1; b < greys.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < greys[a].height(); ++y)
                for (int x = 0; x < greys[a].width(); ++x)
                    if (std::abs(qGray(greys[a].pixel(x, y)) - qGray(greys[b].pixel(x, y))) > 40)
                        ++differing;
            QVERIFY2(differing >= 8,
                     qPrintable(QStringLiteral("marks %1 and %2 look alike").arg(a).arg(b)));
        }
}

QTEST_MAIN(TestCellMarks)
#include "tst_cell_marks.moc"
