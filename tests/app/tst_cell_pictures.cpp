// The cell pictures: read once at start-up, so a picture removed later cannot end the
// editor; a picture missing at start-up stops the editor before its window shows.

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/cell_pictures.h"
#include "app/main_window.h"

using namespace tavimo;

class TestCellPictures : public QObject {
    Q_OBJECT

private slots:
    void missingPictureIsNamed_data();
    void missingPictureIsNamed();
    void picturesRemovedLaterStillDraw();
    void editorRefusesToStartWithoutItsPictures();

private:
    // A folder holding copies of the pictures named in `names`.
    static void copyPictures(const QTemporaryDir &dir, const QStringList &names);
};

void TestCellPictures::copyPictures(const QTemporaryDir &dir, const QStringList &names) {
    const QString from = QCoreApplication::applicationDirPath();
    for (const QString &name : names)
        QVERIFY(QFile::copy(from + '/' + name, dir.filePath(name)));
}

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

void TestCellPictures::picturesRemovedLaterStillDraw() {
    auto dir = std::make_unique<QTemporaryDir>();
    copyPictures(*dir, {"0.bmp", "1.bmp", "ack.bmp"});
    QString error;
    const auto pictures = CellPictures::load(dir->path(), &error);
    QVERIFY2(pictures, qPrintable(error));
    dir.reset();  // the pictures are gone from the disk

    MainWindow window(*pictures);
    auto *cell = window.findChild<QAbstractButton *>("Command1(0)");
    cell->click();
    QCOMPARE(cell->icon().cacheKey(), pictures->icon(CellPicture::On).cacheKey());
    window.findChild<QAbstractButton *>("Command6(0)")->click();
    QCOMPARE(window.findChild<QAbstractButton *>("Command6(0)")->icon().cacheKey(),
             pictures->icon(CellPicture::Off).cacheKey());
}

void TestCellPictures::editorRefusesToStartWithoutItsPictures() {
    QTemporaryDir dir;
    copyPictures(dir, {"0.bmp", "1.bmp"});
    const QString editor = dir.filePath("tavimo-editor");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/tavimo-editor", editor));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(editor, {});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    const QString stderrText = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(stderrText.contains(dir.filePath("ack.bmp")), qPrintable(stderrText));
}

QTEST_MAIN(TestCellPictures)
#include "tst_cell_pictures.moc"
