// The editor's start-up: the cell pictures are read once, so a picture removed later cannot end
// the editor, and a picture missing at start-up stops it before its window shows. (Its command
// line is tested in tst_command_line.)

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/main_window.h"
#include "support/fixed_random.h"
#include "support/picture_files.h"
#include "support/scripted_dialog.h"
#include "support/scripted_prompt.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void picturesRemovedLaterStillDraw();
    void editorRefusesToStartWithoutItsPictures();
};

void TestStartUp::picturesRemovedLaterStillDraw() {
    auto dir = std::make_unique<QTemporaryDir>();
    copyPictures(*dir, {"0.bmp", "1.bmp", "ack.bmp"});
    QString error;
    const auto pictures = CellPictures::load(dir->path(), &error);
    QVERIFY2(pictures, qPrintable(error));
    dir.reset();  // the pictures are gone from the disk

    QTemporaryDir settings;
    WindowServices services{std::make_unique<FixedRandom>(std::vector<double>{}),
                            std::make_unique<ScriptedDialog>(),
                            std::make_unique<ScriptedPrompt>(),
                            std::make_unique<DeviceLink>(),
                            preferencesIn(settings),
                            std::make_unique<ScriptedPatternDialogs>()};
    MainWindow window(*pictures, std::move(services));
    auto *cell = window.findChild<QAbstractButton *>("Command1(0)");
    cell->click();
    QCOMPARE(cell->icon().cacheKey(), pictures->icon(CellPicture::On).cacheKey());
    auto *patternCell = window.findChild<QAbstractButton *>("Command6(0)");
    patternCell->click();
    QCOMPARE(patternCell->icon().cacheKey(), pictures->icon(CellPicture::Off).cacheKey());
}

void TestStartUp::editorRefusesToStartWithoutItsPictures() {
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

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
