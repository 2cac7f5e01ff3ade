// The editor's command line. Run as a program with no display at all (no DISPLAY, no
// WAYLAND_DISPLAY, no QT_QPA_PLATFORM, so that any attempt at a window would abort it), it
// answers --help and --version and refuses mistakes with one line and exit code 2. Qt's own
// window options are left to Qt: read as the line is read, and seen by starting the editor
// on the offscreen platform, where it keeps running.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "app/command_line.h"

using namespace tavimo;

namespace {

using Request = CommandLine::Request;

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// The built editor, started with the arguments under the locale, and no display unless a
// platform is given.
class Editor {
public:
    Editor(const QStringList &arguments, const QString &locale, const QString &platform = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
                                 "LC_MESSAGES", "XDG_CONFIG_HOME"})
            environment.remove(name);
        environment.insert("LC_ALL", locale);
        environment.insert("LANG", locale);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("XDG_CONFIG_HOME", settings_.path());  // keep the user's settings
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationDirPath() + "/tavimo-editor", arguments);
    }
    ~Editor() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(30000);
        }
    }

    QProcess &process() { return process_; }

    // Waits for the editor to end, which it should do at once.
    Finished finish() {
        if (!process_.waitForFinished(30000) || process_.exitStatus() != QProcess::NormalExit)
            return Finished{};
        return Finished{process_.exitCode(), QString::fromUtf8(process_.readAllStandardOutput()),
                        QString::fromUtf8(process_.readAllStandardError())};
    }

private:
    QTemporaryDir settings_;
    QProcess process_;
};

const QString kJapanese = "C";
const QString kEnglish = "en_US.UTF-8";

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void versionWithoutDisplay_data();
    void versionWithoutDisplay();
    void helpWithoutDisplay_data();
    void helpWithoutDisplay();
    void mistakeWithoutDisplay_data();
    void mistakeWithoutDisplay();
    void startsWithQtOptions_data();
    void startsWithQtOptions();
    void readsTheLine_data();
    void readsTheLine();
    void fileOnTheCommandLineIsAFullPath_data();
    void fileOnTheCommandLineIsAFullPath();
};

void TestCommandLine::versionWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("-v") << QStringList{"-v"};
    QTest::newRow("after Qt's options") << QStringList{"-style", "fusion", "-reverse", "-v"};
    QTest::newRow("before a mistake") << QStringList{"--version", "-foo", "a", "b"};
    QTest::newRow("after a value of Qt's that looks like -h")
        << QStringList{"-qwindowtitle", "-h", "--version"};
}

void TestCommandLine::versionWithoutDisplay() {
    QFETCH(QStringList, arguments);
    Editor editor(arguments, kJapanese);
    const Finished finished = editor.finish();
    QCOMPARE(finished.err, QString());
    QCOMPARE(finished.out, QString("tavimo-editor " TAVIMO_VERSION "\n"));
    QCOMPARE(finished.exitCode, 0);
}

void TestCommandLine::helpWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");  // among others
    const QStringList japanese{
        "使い方: tavimo-editor [オプション] [--] [FILE]",
        "  -h, --help      この使い方を表示して終わります",
        "  -v, --version   バージョンを表示して終わります",
        "Qt のウィンドウのオプション（-style、-stylesheet、-reverse、-platform など）も使えます。",
        "一覧は man tavimo-editor にあります。"};
    const QStringList english{
        "Usage: tavimo-editor [options] [--] [FILE]", "  -h, --help      Show this help and exit",
        "  -v, --version   Show the version and exit",
        "Qt's window options (-style, -stylesheet, -reverse, -platform and others) work too.",
        "man tavimo-editor lists them."};
    QTest::newRow("--help") << QStringList{"--help"} << kJapanese << japanese;
    QTest::newRow("-h") << QStringList{"-h"} << kJapanese << japanese;
    QTest::newRow("English") << QStringList{"--help"} << kEnglish << english;
    QTest::newRow("after a Qt option with its value")
        << QStringList{"-stylesheet", "dark.qss", "-h"} << kJapanese << japanese;
    QTest::newRow("before a mistake") << QStringList{"-h", "--bogus"} << kJapanese << japanese;
}

// The help lists our options and speaks of Qt's; it offers nothing that needs a display.
void TestCommandLine::helpWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    Editor editor(arguments, locale);
    const Finished finished = editor.finish();
    QCOMPARE(finished.err, QString());
    QCOMPARE(finished.exitCode, 0);
    const QStringList shown = finished.out.split('\n');
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line + "\nnot in\n" + finished.out));
    QVERIFY2(!finished.out.contains("--help-all"), qPrintable(finished.out));
}

void TestCommandLine::mistakeWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");  // on standard error, the only output
    const QString hint = "（--help で使い方を表示します）";
    QTest::newRow("unknown option")
        << QStringList{"-foo"} << kJapanese << "不明なオプションです: -foo" + hint;
    QTest::newRow("in English") << QStringList{"-foo"} << kEnglish
                                << "Unknown option: -foo (--help shows the usage)";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << kJapanese
                                << "不明なオプションです: --help-all" + hint;
    QTest::newRow("after a Qt option without a value")
        << QStringList{"-reverse", "--bogus"} << kJapanese
        << "不明なオプションです: --bogus" + hint;
    QTest::newRow("after a Qt option with a value")
        << QStringList{"-stylesheet", "dark.qss", "-x"} << kJapanese
        << "不明なオプションです: -x" + hint;
    QTest::newRow("letters are no bundle")
        << QStringList{"-hv"} << kJapanese << "不明なオプションです: -hv" + hint;
    QTest::newRow("before --help")
        << QStringList{"-foo", "--help"} << kJapanese << "不明なオプションです: -foo" + hint;
    QTest::newRow("a Qt option without its value") << QStringList{"a.tvm", "-style"} << kJapanese
                                                   << "オプション -style の値がありません" + hint;
    QTest::newRow("in English, too") << QStringList{"-platform"} << kEnglish
                                     << "Option -platform needs a value (--help shows the usage)";
    QTest::newRow("two files") << QStringList{"a.tvm", "b.tvm"} << kJapanese
                               << "開けるファイルは1つだけです: a.tvm b.tvm" + hint;
    QTest::newRow("two files after \"--\"") << QStringList{"--", "-x", "-y"} << kEnglish
                                            << "Only one file can be opened: -x -y (--help shows "
                                               "the usage)";
}

void TestCommandLine::mistakeWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, line);
    Editor editor(arguments, locale);
    const Finished finished = editor.finish();
    QCOMPARE(finished.err, QString("tavimo-editor: " + line + "\n"));
    QCOMPARE(finished.out, QString());
    QCOMPARE(finished.exitCode, 2);
}

void TestCommandLine::startsWithQtOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("-stylesheet FILE") << QStringList{"-stylesheet", "dark.qss"};
    QTest::newRow("--stylesheet=FILE") << QStringList{"--stylesheet=dark.qss"};
    QTest::newRow("-style NAME FILE") << QStringList{"-style", "fusion", "missing.tvm"};
    QTest::newRow("a file named -x") << QStringList{"--", "-x"};
}

// The editor starts, on the offscreen platform, and keeps running (where it would have printed
// something and ended had it misread the line), until it is ended here.
void TestCommandLine::startsWithQtOptions() {
    QFETCH(QStringList, arguments);
    Editor editor(arguments, kJapanese, "offscreen");
    QVERIFY(editor.process().waitForStarted(30000));
    QVERIFY2(!editor.process().waitForFinished(2000),
             qPrintable(QString::fromUtf8(editor.process().readAllStandardOutput() +
                                          editor.process().readAllStandardError())));
}

void TestCommandLine::readsTheLine_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("file");  // in the working folder, or empty
    QTest::addColumn<QStringList>("qt");

    const int start = int(Request::Start);
    QTest::newRow("nothing") << QStringList{} << start << "" << QStringList{};
    QTest::newRow("a file") << QStringList{"a.tvm"} << start << "a.tvm" << QStringList{};
    QTest::newRow("an option without a value, for Qt")
        << QStringList{"-reverse", "a.tvm"} << start << "a.tvm" << QStringList{"-reverse"};
    QTest::newRow("an option with a value, for Qt")
        << QStringList{"-style", "fusion", "a.tvm"} << start << "a.tvm"
        << QStringList{"-style", "fusion"};
    QTest::newRow("-stylesheet is one option, not -s -t -y ...")
        << QStringList{"-stylesheet", "dark.qss"} << start << ""
        << QStringList{"-stylesheet", "dark.qss"};
    QTest::newRow("joined values and two dashes")
        << QStringList{"-style=fusion", "--stylesheet=dark.qss", "--reverse", "--platform", "xcb"}
        << start << ""
        << QStringList{"-style=fusion", "--stylesheet=dark.qss", "--reverse", "--platform", "xcb"};
    const QStringList withValues{"-platform",
                                 "offscreen",
                                 "-platformpluginpath",
                                 "/p",
                                 "-platformtheme",
                                 "gtk3",
                                 "-plugin",
                                 "evdevtouch",
                                 "-session",
                                 "s1",
                                 "-qmljsdebugger",
                                 "port:1234",
                                 "-qwindowgeometry",
                                 "640x480",
                                 "-qwindowtitle",
                                 "T",
                                 "-qwindowicon",
                                 "i.png",
                                 "-display",
                                 ":1",
                                 "-geometry",
                                 "800x600+0+0",
                                 "-title",
                                 "T2",
                                 "-icon",
                                 "j.png",
                                 "-name",
                                 "n",
                                 "-visual",
                                 "33"};
    QTest::newRow("every Qt option with a value")
        << withValues + QStringList{"a.tvm"} << start << "a.tvm" << withValues;
    const QStringList withoutValues{"-reverse", "-widgetcount", "-testability", "-nograb",
                                    "-dograb",  "-qdevel",      "-qdebug"};
    QTest::newRow("every Qt option without a value")
        << withoutValues + QStringList{"a.tvm"} << start << "a.tvm" << withoutValues;
    QTest::newRow("a value that looks like an option")
        << QStringList{"-qwindowtitle", "-h"} << start << "" << QStringList{"-qwindowtitle", "-h"};
    QTest::newRow("options after the file")
        << QStringList{"a.tvm", "-reverse"} << start << "a.tvm" << QStringList{"-reverse"};
    QTest::newRow("\"--\" ends the options")
        << QStringList{"-reverse", "--", "-x"} << start << "-x" << QStringList{"-reverse"};
    QTest::newRow("\"--\" keeps Qt from what follows")
        << QStringList{"--", "-reverse"} << start << "-reverse" << QStringList{};
    QTest::newRow("a lone dash is a file") << QStringList{"-"} << start << "-" << QStringList{};

    const int help = int(Request::Help);
    const int version = int(Request::Version);
    const int mistake = int(Request::Mistake);
    QTest::newRow("--help") << QStringList{"--help"} << help << "" << QStringList{};
    QTest::newRow("-h") << QStringList{"-h"} << help << "" << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << version << "" << QStringList{};
    QTest::newRow("-v") << QStringList{"-v"} << version << "" << QStringList{};
    QTest::newRow("the first of them") << QStringList{"-v", "-h"} << version << "" << QStringList{};
    QTest::newRow("-reverse is no -v")
        << QStringList{"-reverse"} << start << "" << QStringList{"-reverse"};
    QTest::newRow("unknown") << QStringList{"-foo"} << mistake << "" << QStringList{};
    QTest::newRow("a bundle") << QStringList{"-vh"} << mistake << "" << QStringList{};
    QTest::newRow("-help with one dash") << QStringList{"-help"} << mistake << "" << QStringList{};
    QTest::newRow("'=' where Qt takes none")
        << QStringList{"-platform=offscreen"} << mistake << "" << QStringList{};
    QTest::newRow("two files") << QStringList{"a.tvm", "b.tvm"} << mistake << "" << QStringList{};
}

void TestCommandLine::readsTheLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(QString, file);
    QFETCH(QStringList, qt);
    const CommandLine line(QStringList{"tavimo-editor"} + arguments);
    QCOMPARE(int(line.request()), request);
    QCOMPARE(line.file(), file.isEmpty() ? QString() : QDir::current().filePath(file));
    if (line.request() == Request::Start) {
        QCOMPARE(line.qtArguments(), qt);
        // Qt's application object gets the very strings of main's argv.
        std::vector<QByteArray> bytes;
        std::vector<char *> argv;
        for (const QString &argument : QStringList{"tavimo-editor"} + arguments)
            bytes.push_back(argument.toUtf8());
        for (QByteArray &argument : bytes)
            argv.push_back(argument.data());
        const std::vector<char *> forQt = line.argumentsForQt(argv.data());
        QCOMPARE(forQt.size(), qt.size() + 2);
        QCOMPARE(forQt.front(), argv.front());
        QCOMPARE(forQt.back(), nullptr);
        for (qsizetype i = 0; i < qt.size(); ++i)
            QCOMPARE(QString::fromUtf8(forQt[i + 1]), qt[i]);
    }
    QCOMPARE(line.mistake().isEmpty(), line.request() != Request::Mistake);
}

// A file named on the command line is kept as a full path: it goes among the recent files,
// which hold full paths only, and stays the same file whatever the working folder.
void TestCommandLine::fileOnTheCommandLineIsAFullPath_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("file");
    const QString here = QDir::currentPath();
    QTest::newRow("in the working folder") << "a.tvm" << here + "/a.tvm";
    QTest::newRow("below it, with dots") << "./sub/../b.tvm" << here + "/b.tvm";
    QTest::newRow("full path") << "/srv/work/c.tvm"
                               << "/srv/work/c.tvm";
}

void TestCommandLine::fileOnTheCommandLineIsAFullPath() {
    QFETCH(QString, argument);
    QFETCH(QString, file);
    const CommandLine line({QStringLiteral("tavimo-editor"), argument});
    QCOMPARE(line.mistake(), QString());
    QCOMPARE(line.file(), file);
}

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
