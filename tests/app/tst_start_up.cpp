// The editor's start-up: the cell pictures are read once, so a picture removed later cannot end
// the editor, and a picture missing at start-up stops it before its window shows; the command
// line answers --help and --version without a display, and refuses what it does not know.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/command_line.h"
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
    void commandLine_data();
    void commandLine();
    void fileOnTheCommandLineIsAFullPath_data();
    void fileOnTheCommandLineIsAFullPath();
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
                            std::make_unique<ScriptedDialog>(), std::make_unique<ScriptedPrompt>(),
                            std::make_unique<DeviceLink>(), preferencesIn(settings)};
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

void TestStartUp::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // on standard output, or standard error when it fails
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << "tavimo-editor " TAVIMO_VERSION "\n";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "tavimo-editor " TAVIMO_VERSION "\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "[FILE]";
    QTest::newRow("an option it does not know") << QStringList{"--bogus"} << 2 << "bogus";
    QTest::newRow("two files") << QStringList{"a.tvm", "b.tvm"} << 2 << "a.tvm b.tvm";
}

// Run as a program with no display at all: --help and --version need none; the mistakes are
// found before the window would need one (an offscreen platform stands in for it there).
void TestStartUp::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (exitCode == 0)
        environment.remove("QT_QPA_PLATFORM");
    else
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/tavimo-editor", arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), exitCode);
    if (exitCode == 0 && output.endsWith('\n'))
        QCOMPARE(out, output);
    else
        QVERIFY2((exitCode == 0 ? out : err).contains(output), qPrintable(out + err));
}

// A file named on the command line is kept as a full path: it goes among the recent files,
// which hold full paths only, and stays the same file whatever the working folder.
void TestStartUp::fileOnTheCommandLineIsAFullPath_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("file");
    const QString here = QDir::currentPath();
    QTest::newRow("in the working folder") << "a.tvm" << here + "/a.tvm";
    QTest::newRow("below it, with dots") << "./sub/../b.tvm" << here + "/b.tvm";
    QTest::newRow("full path") << "/srv/work/c.tvm"
                               << "/srv/work/c.tvm";
}

void TestStartUp::fileOnTheCommandLineIsAFullPath() {
    QFETCH(QString, argument);
    QFETCH(QString, file);
    const CommandLine line({QStringLiteral("tavimo-editor"), argument});
    QCOMPARE(line.error(), QString());
    QCOMPARE(line.file(), file);
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
