// The cell pictures: read once, from the program's folder or else from where an installation
// puts them, and a missing one is named.

#include <QDir>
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
    void installedPicturesAreFoundInShare();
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

// A program in <prefix>/bin finds the pictures in <prefix>/share/tavimo-editor; when they are in
// neither place, the message names both.
void TestCellPictures::installedPicturesAreFoundInShare() {
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath("bin"));
    QVERIFY(QDir(prefix.path()).mkpath("share/tavimo-editor"));
    QString error;
    QVERIFY(!CellPictures::load(prefix.filePath("bin"), &error));
    QVERIFY2(error.contains(prefix.filePath("bin/0.bmp")), qPrintable(error));
    QVERIFY2(error.contains(prefix.filePath("share/tavimo-editor")), qPrintable(error));

    QTemporaryDir pictures;
    copyPictures(pictures, {"0.bmp", "1.bmp", "ack.bmp"});
    for (const char *name : {"0.bmp", "1.bmp", "ack.bmp"})
        QVERIFY(QFile::copy(pictures.filePath(name),
                            prefix.filePath(QStringLiteral("share/tavimo-editor/") + name)));
    const auto found = CellPictures::load(prefix.filePath("bin"), &error);
    QVERIFY2(found, qPrintable(error));
    QCOMPARE(found->size(), QSize(29, 29));
}

QTEST_MAIN(TestCellPictures)
#include "tst_cell_pictures.moc"
