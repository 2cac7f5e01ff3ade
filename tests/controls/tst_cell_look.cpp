// The cells' look: the drawn lamps are the editor's pictures to the byte at their size, a cell at
// 100 % shows its picture exactly as a button with the plain picture does, and at other sizes the
// editor's pictures are drawn for that size while pictures that replace them are scaled without
// smoothing.

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/cell_button.h"
#include "controls/cell_pictures.h"
#include "controls/controls.h"
#include "controls/lamp_art.h"
#include "controls/look.h"
#include "support/picture_files.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

QImage pictureFile(const QString &name) {
    return QImage(QCoreApplication::applicationDirPath() + '/' + name)
        .convertToFormat(QImage::Format_RGB32);
}

// A picture unlike any lamp: a checkerboard of two colours in cells of one pixel.
QImage checkered() {
    QImage image(kLampSide, kLampSide, QImage::Format_RGB32);
    for (int y = 0; y < kLampSide; ++y)
        for (int x = 0; x < kLampSide; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(250, 20, 20) : qRgb(20, 20, 250));
    return image;
}

}  // namespace

class TestCellLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(); }
    void drawnLampsAreThePictures_data();
    void drawnLampsAreThePictures();
    void cellShowsItsPictureAsAPlainButton_data();
    void cellShowsItsPictureAsAPlainButton();
    void replacedPicturesScaleWithoutSmoothing();
};

void TestCellLook::drawnLampsAreThePictures_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("off") << int(CellPicture::Off) << "0.bmp";
    QTest::newRow("on") << int(CellPicture::On) << "1.bmp";
    QTest::newRow("any") << int(CellPicture::Any) << "ack.bmp";
}

void TestCellLook::drawnLampsAreThePictures() {
    QFETCH(int, kind);
    QFETCH(QString, file);
    const QImage picture = pictureFile(file);
    QCOMPARE(picture.size(), QSize(kLampSide, kLampSide));
    QCOMPARE(drawLamp(static_cast<CellPicture>(kind), kLampSide), picture);
}

void TestCellLook::cellShowsItsPictureAsAPlainButton_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    for (const CellPicture kind : {CellPicture::Off, CellPicture::On, CellPicture::Any}) {
        const int k = static_cast<int>(kind);
        QTest::addRow("picture %d", k) << k << true << false;
        QTest::addRow("picture %d, rested", k) << k << false << false;
        QTest::addRow("picture %d, pressed", k) << k << true << true;
    }
}

// At 100 % on a screen of scale 1, a cell is the very button it was: the plain picture, put on
// a plain button by the style.
void TestCellLook::cellShowsItsPictureAsAPlainButton() {
    QFETCH(int, kind);
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    QVERIFY2(pictures, qPrintable(error));
    const char *files[] = {"0.bmp", "1.bmp", "ack.bmp"};
    QWidget host;
    host.resize(150, 80);
    setFace(&host, kControlFace);
    const auto cells = makeCellGrid(&host, "Command1", 1, 1, 600, 600, pictures->size());
    QPushButton *cell = cells.front();
    cell->setIcon(pictures->icon(static_cast<CellPicture>(kind)));
    auto *plain = new QPushButton(&host);
    plain->setGeometry(cell->geometry().translated(50, 0));
    plain->setAutoDefault(false);
    setFace(plain, kControlFace);
    plain->setIconSize(pictures->size());
    plain->setIcon(QIcon(QPixmap::fromImage(pictureFile(files[kind]))));
    for (QPushButton *button : {cell, plain}) {
        button->setFocusPolicy(Qt::NoFocus);  // neither shows the focus
        button->setEnabled(enabled);
        button->setDown(down);
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::mouseMove(&host, QPoint(1, 1));  // hovering neither
    QCOMPARE(cell->grab().toImage(), plain->grab().toImage());
}

// A picture beside the program that is not the editor's own keeps its pixels, each made a block;
// the editor's own pictures beside it are drawn anew at the size asked for.
void TestCellLook::replacedPicturesScaleWithoutSmoothing() {
    QTemporaryDir folder;
    copyPictures(folder, {"1.bmp", "ack.bmp"});
    QVERIFY(checkered().save(folder.filePath("0.bmp"), "BMP"));
    QString error;
    const auto pictures = CellPictures::load(folder.path(), &error);
    QVERIFY2(pictures, qPrintable(error));
    for (const int zoom : {2, 3}) {
        const QSize size(kLampSide * zoom, kLampSide * zoom);
        const QImage replaced = pictures->icon(CellPicture::Off)
                                    .pixmap(size)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(replaced.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(replaced.pixel(x, y), checkered().pixel(x / zoom, y / zoom));
        for (const CellPicture kind : {CellPicture::On, CellPicture::Any})
            QCOMPARE(
                pictures->icon(kind).pixmap(size).toImage().convertToFormat(QImage::Format_RGB32),
                drawLamp(kind, size.width()));
    }
    const QImage own =
        pictures->icon(CellPicture::Off).pixmap(QSize(kLampSide, kLampSide)).toImage();
    QCOMPARE(own.convertToFormat(QImage::Format_RGB32), checkered());
}

QTEST_MAIN(TestCellLook)
#include "tst_cell_look.moc"
