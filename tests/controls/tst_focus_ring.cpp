// The keyboard focus on a cell (a lamp of the board or a pattern cell) shows plainly: its ring
// holds, for each colour of the picture on the cell and for the face around the cell, a closed
// band at least 2 pixels wide that stands out at least 3:1 (the WCAG contrast ratio) against
// that colour. It holds over the editor's pictures and over pictures that replace them, under
// the default palette and a dark one. Measured on the rendered cell: the ring is what the focus
// paints, the pixels that it changes and that come out the same over any picture.

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QtTest>

#include "controls/cell_pictures.h"
#include "controls/controls.h"
#include "controls/look.h"
#include "support/contrast.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

constexpr int kBand = 2;  // the least width of the ring, in pixels

// A dark desktop palette: light text on dark faces.
QPalette darkPalette() {
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, QColor(53, 53, 53));
    for (const auto role : {QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, QColor(35, 35, 35));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return dark;
}

// A picture of the editor's size, as a file beside the program might hold it.
QImage madePicture(const QString &kind) {
    QImage image(29, 29, QImage::Format_RGB32);
    if (kind == "checkered") {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    } else if (kind == "white rim") {
        image.fill(Qt::white);
        QPainter(&image).fillRect(image.rect().adjusted(3, 3, -3, -3), Qt::black);
    } else {
        image.fill(kind == "black"   ? QColor(0, 0, 0)
                   : kind == "white" ? QColor(255, 255, 255)
                   : kind == "grey"  ? QColor(118, 118, 118)  // as far from black as from white
                                     : kControlFace);          // "face": the cell's own face
    }
    return image;
}

// A cell drawn without and with the keyboard focus.
struct Rendering {
    QImage unfocused;
    QImage focused;
};

// The pixels that the focus paints: changed by it, and the same over a black and a white picture.
QImage ringMask(const Rendering &overBlack, const Rendering &overWhite) {
    QImage mask(overBlack.focused.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb painted = overBlack.focused.pixel(x, y);
            mask.setPixel(x, y,
                          painted == overWhite.focused.pixel(x, y) &&
                              (painted != overBlack.unfocused.pixel(x, y) ||
                               painted != overWhite.unfocused.pixel(x, y)));
        }
    return mask;
}

// Whether the ring (mask) holds a closed band kBand pixels wide, at some distance from the
// cell's edge, whose every pixel stands out at least 3:1 against colour in focused.
bool bandStandsOut(const QImage &focused, const QImage &mask, QRgb colour) {
    const int width = focused.width();
    const int height = focused.height();
    for (int inset = 0; 2 * (inset + kBand) <= std::min(width, height); ++inset) {
        bool whole = true;
        for (int y = 0; y < height && whole; ++y)
            for (int x = 0; x < width && whole; ++x) {
                const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
                if (edge < inset || edge >= inset + kBand)
                    continue;
                whole = mask.pixelIndex(x, y) == 1 && contrast(focused.pixel(x, y), colour) >= 3.0;
            }
        if (whole)
            return true;
    }
    return false;
}

}  // namespace

class TestFocusRing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(); }
    void ringStandsOut_data();
    void ringStandsOut();
};

void TestFocusRing::ringStandsOut_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("picture");
    for (const bool dark : {false, true})
        for (const char *picture :
             {"off", "on", "any", "black", "white", "grey", "face", "checkered", "white rim"})
            QTest::addRow("%s palette, %s picture", dark ? "dark" : "default", picture)
                << dark << QString::fromLatin1(picture);
}

void TestFocusRing::ringStandsOut() {
    QFETCH(bool, dark);
    QFETCH(QString, picture);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    QString error;
    const auto editorPictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    QVERIFY2(editorPictures, qPrintable(error));
    const QMap<QString, CellPicture> ownPictures{
        {"off", CellPicture::Off}, {"on", CellPicture::On}, {"any", CellPicture::Any}};
    const QIcon icon = ownPictures.contains(picture)
                           ? editorPictures->icon(ownPictures[picture])
                           : QIcon(QPixmap::fromImage(madePicture(picture)));
    const QImage shown = icon.pixmap(editorPictures->size()).toImage();

    QWidget host;
    host.resize(200, 200);
    setFace(&host, kControlFace);
    const auto cells = makeCellGrid(&host, "Command6", 9, 3, 120, 120, editorPictures->size());
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // Cell 1 over a picture, without the focus, then with the focus the keyboard brings.
    const auto render = [&cells](const QIcon &over) {
        cells[1]->setIcon(over);
        cells[0]->setFocus();
        Rendering rendering;
        rendering.unfocused = cells[1]->grab().toImage();
        QTest::keyClick(cells[0], Qt::Key_Right);
        rendering.focused = cells[1]->grab().toImage();
        return rendering;
    };
    const QImage mask = ringMask(render(QIcon(QPixmap::fromImage(madePicture("black")))),
                                 render(QIcon(QPixmap::fromImage(madePicture("white")))));
    const Rendering rendering = render(icon);
    QCOMPARE(QApplication::focusWidget(), cells[1]);

    QSet<QRgb> colours{kControlFace.rgb()};
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            colours.insert(shown.pixel(x, y));
    QStringList poor;
    for (const QRgb colour : colours)
        if (!bandStandsOut(rendering.focused, mask, colour))
            poor << QColor(colour).name();
    QVERIFY2(poor.isEmpty(), qPrintable("no band stands out against " + poor.join(", ")));
}

QTEST_MAIN(TestFocusRing)
#include "tst_focus_ring.moc"
