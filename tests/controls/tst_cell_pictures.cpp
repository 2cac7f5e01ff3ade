// The cell pictures: read once, from the folder given, and a missing one is named.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/cell_pictures.h"
#include "support/picture_files.h"

using namespace tavimo;
using namespace tavimo::test;

class TestCellPictures : public QObject {
    Q_OBJECT

private slots:
    void missingPictureIsNamed_data();
    void missingPictureIsNamed();
};

void TestCellPictures::missingPictureIsNamed_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("missing");
    QTest::newRow("no off picture") << QStringList{"1.bmp", "ack.bmp"} << "0.bmp";
    QTest::newRow("no on picture") << QStringList{"0.bmp", "ack.bmp"} << "1.bmp";
    QTest::newRow("no any picture") << QStringList{"0.bmp", "1.bmp"} << "ack.bmp";
}

void TestCellPictures::missingPictureIsNamed() {
    QFETCH(QStringList, present);
    QFETCH(QString, missing);
    QTemporaryDir dir;
    copyPictures(dir, present);
    QString error;
    QVERIFY(!CellPictures::load(dir.path(), &error));
    QVERIFY2(error.contains(dir.filePath(missing)), qPrintable(error));
}

QTEST_MAIN(TestCellPictures)
#include "tst_cell_pictures.moc"
