// What the editor remembers of its user: the settings round trip, settings files that cannot
// be read or hold nonsense, a window that finds its port, folder, place and recent files again,
// a recent file that has gone, the file given at start, and the About box.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QWindow>
#include <QtTest>

#include "project/project_fixtures.h"
#include "support/message_box.h"
#include "support/test_files.h"
#include "window_fixture.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

QStringList recentItems(const WindowFixture &f) {
    QStringList items;
    for (QAction *item : f.control<QMenu>("recentFiles")->actions())
        items << item->toolTip();
    return items;
}

}  // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void nonsenseGivesTheDefaults_data();
    void nonsenseGivesTheDefaults();
    void windowFindsWhatItWasLeftWith();
    void startingRewritesNoSettings();
    void goneRecentFileIsTakenOff();
    void fileGivenAtStartOpensAsOpenDoes();
    void aboutNamesVersionQtAndLicence();
};

void TestPreferences::roundTrip() {
    QTemporaryDir folder;
    {
        auto preferences = preferencesIn(folder);
        preferences->setPortNumber(4);
        preferences->setPortDevice(
            PortIdentity{PortIdentity::Kind::UsbSerial, "0403:6001", "A5:0"});
        preferences->setTypedPath("/dev/pts/3");
        preferences->setUsesTypedPath(true);
        preferences->setChecksTransfer(true);
        preferences->setLastFolder("/home/user/lamps");
        preferences->setWindowPosition(QPoint(120, 80));
        for (int i = 1; i <= 10; ++i)
            preferences->addRecentFile(QStringLiteral("/p/%1.tvm").arg(i));
        preferences->addRecentFile("/p/5.tvm");  // again: it moves to the front
        preferences->setLanguage(LanguageChoice::English);
    }
    const auto preferences = preferencesIn(folder);
    QCOMPARE(preferences->portNumber(), 4);
    QCOMPARE(preferences->portDevice(),
             std::optional(PortIdentity{PortIdentity::Kind::UsbSerial, "0403:6001", "A5:0"}));
    QCOMPARE(preferences->typedPath(), QStringLiteral("/dev/pts/3"));
    QVERIFY(preferences->usesTypedPath());
    QVERIFY(preferences->checksTransfer());
    QCOMPARE(preferences->lastFolder(), QStringLiteral("/home/user/lamps"));
    QCOMPARE(preferences->windowPosition(), std::optional<QPoint>(QPoint(120, 80)));
    QCOMPARE(preferences->recentFiles(),
             QStringList({"/p/5.tvm", "/p/10.tvm", "/p/9.tvm", "/p/8.tvm", "/p/7.tvm", "/p/6.tvm",
                          "/p/4.tvm", "/p/3.tvm"}));
    QCOMPARE(preferences->language(), LanguageChoice::English);
}

void TestPreferences::nonsenseGivesTheDefaults_data() {
    QTest::addColumn<QByteArray>("contents");  // "(folder)": a folder where the file should be
    QTest::newRow("bytes that are no settings") << QByteArray("\xff\xfe\x00[[=\n\x01", 8);
    QTest::newRow("values out of range") << QByteArray(
        "[link]\nportNumber=99\n[files]\nlastFolder=relative/folder\n"
        "recent=one.tvm, two.tvm\n[window]\nleft=hello\ntop=12\n");
    QTest::newRow("values of the wrong kind") << QByteArray(
        "[link]\nportNumber=COM3\ndevice=usb:06\nusesTypedPath=true\n"
        "checkTransfer=1\n[window]\nleft=@Point(1 2)\ntop=3.5.5\n");
    QTest::newRow("a folder instead of the file") << QByteArray("(folder)");
}

void TestPreferences::nonsenseGivesTheDefaults() {
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    if (contents == "(folder)")
        QVERIFY(QDir(folder.path()).mkdir("settings.ini"));
    else
        QVERIFY(writeFile(folder.filePath("settings.ini"), contents));
    auto preferences = preferencesIn(folder);
    QCOMPARE(preferences->portNumber(), 1);
    QCOMPARE(preferences->portDevice(), std::nullopt);
    QVERIFY(!preferences->usesTypedPath());  // there is no path to use
    QVERIFY(!preferences->checksTransfer());
    QCOMPARE(preferences->lastFolder(), QString());
    QVERIFY(!preferences->windowPosition());
    QCOMPARE(preferences->recentFiles(), QStringList());
    QCOMPARE(preferences->language(), LanguageChoice::System);
    preferences->setPortNumber(3);  // writing may fail too, without harm
    preferences.reset();

    // And the window starts as usual over such a file.
    WindowFixture f({}, nullptr, std::make_shared<QTemporaryDir>());
    QVERIFY(f.window->isVisible());
}

void TestPreferences::windowFindsWhatItWasLeftWith() {
    QTemporaryDir files;
    const QString saved = files.filePath("glider.tvm");
    auto settings = std::make_shared<QTemporaryDir>();
    {
        WindowFixture f({}, nullptr, settings);
        f.trigger("com(5)");
        f.click("Command1(0)");
        f.dialog->answers << saved;
        f.trigger("savenewfile");
        f.window->move(140, 90);
        QVERIFY(f.window->close());
    }
    WindowFixture f({}, nullptr, settings);
    QVERIFY(f.control<QAction>("com(5)")->isChecked());
    QCOMPARE(f.document().session().portNumber, 5);
    QCOMPARE(f.dialog->startFolder, files.path());
    QCOMPARE(recentItems(f), QStringList{saved});
    QCOMPARE(f.window->pos(), QPoint(140, 90));
}

// A window that takes up what it was left with writes no settings file as it starts: the file is
// written out with a sync to disk, which would cost every start.
void TestPreferences::startingRewritesNoSettings() {
    auto settings = std::make_shared<QTemporaryDir>();
    {
        WindowFixture f({}, nullptr, settings);
        f.trigger("com(5)");
        f.trigger("checkTransfer");
        QVERIFY(f.window->close());
    }
    const QString file = settings->filePath("settings.ini");
    const auto written = [&file] {
        return QFileInfo(file).fileTime(QFileDevice::FileModificationTime);
    };
    const QDateTime before = written();
    QVERIFY(before.isValid());
    QTest::qWait(20);  // a file written now would show a later time
    {
        WindowFixture f({}, nullptr, settings);
        QVERIFY(f.control<QAction>("com(5)")->isChecked());
        QVERIFY(f.control<QAction>("checkTransfer")->isChecked());
        QTest::qWait(100);  // settings are written out from the event loop
    }
    QCOMPARE(written(), before);
}

void TestPreferences::goneRecentFileIsTakenOff() {
    QTemporaryDir files;
    const QString kept = files.filePath("kept.tvm");
    const QString gone = files.filePath("gone.tvm");
    QVERIFY(writeFile(kept, kExampleFile));
    auto settings = std::make_shared<QTemporaryDir>();
    {
        auto preferences = preferencesIn(*settings);
        preferences->addRecentFile(kept);
        preferences->addRecentFile(gone);
    }
    WindowFixture f({}, nullptr, settings);
    QCOMPARE(recentItems(f), QStringList({gone, kept}));
    f.trigger("recentFile(1)");
    QCOMPARE(recentItems(f), QStringList{kept});
    QCOMPARE(f.control<QPlainTextEdit>("Text1")->toPlainText(),
             QStringLiteral("「gone.tvm」が見つからないので、最近使ったファイルから外しました。"));
    QCOMPARE(f.document().session().fileName, QString());

    f.trigger("recentFile(1)");
    QCOMPARE(f.document().session().fileName, kept);
    QCOMPARE(f.project().board(1, 0), 1);
}

void TestPreferences::fileGivenAtStartOpensAsOpenDoes() {
    QTemporaryDir files;
    const QString good = files.filePath("good.tvm");
    QVERIFY(writeFile(good, kExampleFile));
    WindowFixture f;
    f.window->openAtStart(good);
    QCOMPARE(f.window->windowHandle()->title(), QStringLiteral("good.tvm - Tavimo editer"));
    QCOMPARE(f.project().board(1, 0), 1);

    WindowFixture bad;
    bad.window->openAtStart(files.filePath("missing.tvm"));
    QCOMPARE(bad.control<QPlainTextEdit>("Text1")->toPlainText(),
             QStringLiteral("「missing.tvm」を開けませんでした：ファイルが見つかりません"));
    QCOMPARE(bad.document().session().fileName, QString());
}

void TestPreferences::aboutNamesVersionQtAndLicence() {
    WindowFixture f;
    QString text;
    whenMessageBoxShows([&text](QMessageBox &box) {
        text = box.text();
        box.accept();
    });
    f.trigger("about");
    QVERIFY2(text.contains(QStringLiteral(TAVIMO_VERSION)), qPrintable(text));
    QVERIFY2(text.contains(QString::fromLatin1(qVersion())), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MIT")), qPrintable(text));
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
