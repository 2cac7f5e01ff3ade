// New, Open, Save and Save As on real files, with a scripted dialog and a recording window.

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "project/file_commands.h"
#include "project/project_format.h"
#include "project_fixtures.h"
#include "support/scripted_dialog.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

class RecordingView final : public ProjectView {
public:
    void showProject() override { ++shown; }
    void showMessage(const QString &text) override { messages << text; }

    int shown = 0;
    QStringList messages;
};

// Everything one command needs, over files in a fresh folder.
struct Rig {
    QTemporaryDir dir;
    EditorState state;
    ScriptedDialog dialog;
    RecordingView view;
    FileCommands commands{state, dialog, view};

    QString path(const QString &name) const { return name.isEmpty() ? name : dir.filePath(name); }
    QByteArray contents(const QString &name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    void put(const QString &name, const QByteArray &bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

// While alive, this process may write no file beyond a few bytes, and a write past
// that fails instead of raising a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

const QString kFilter = QStringLiteral("全てのファイル(*.*) (*)");

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void newForgetsTheFileAndKeepsThePort();
    void saveCommands_data();
    void saveCommands();
    void openTakesTheWholeFileAndShowsPageOne();
    void cancelledOpenForgetsTheFileOnly();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void successClearsAnEarlierFailure();
};

void TestFileCommands::newForgetsTheFileAndKeepsThePort() {
    Rig rig;
    rig.state = richProject();
    rig.state.portNumber = 6;
    rig.state.savefilename = rig.path("old.tvm").toStdString();
    rig.commands.newFile();

    EditorState expected;
    expected.portNumber = 6;
    expected.snapshot = richProject().snapshot;
    QCOMPARE(describe(rig.state), describe(expected));
    QCOMPARE(rig.view.shown, 1);
    QVERIFY(rig.dialog.asked.isEmpty());
    QVERIFY(rig.view.messages.isEmpty());

    // With no file any more, Save asks for a name instead of writing to the old file.
    rig.commands.saveFile();
    QCOMPARE(rig.dialog.asked, QStringList{"save"});
    QCOMPARE(rig.dialog.filters, QStringList{kFilter});
    QCOMPARE(rig.entries(), QStringList{});
}

void TestFileCommands::saveCommands_data() {
    QTest::addColumn<QString>("startName");  // "" for none
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("written");  // "" for none
    QTest::addColumn<QString>("finalName");

    const QStringList none;
    const QStringList save{"save"};
    QTest::newRow("save with a name writes without a dialog")
        << "old.tvm" << false << none << none << "old.tvm"
        << "old.tvm";
    QTest::newRow("save without a name asks for one")
        << "" << false << QStringList{"new.tvm"} << save << "new.tvm"
        << "new.tvm";
    QTest::newRow("cancelled save writes nothing") << "" << false << QStringList{""} << save << ""
                                                   << "";
    QTest::newRow("save as asks even with a name, name without a dot")
        << "old.tvm" << true << QStringList{"other"} << save << "other"
        << "other";
    QTest::newRow("save as over an existing file replaces it")
        << "" << true << QStringList{"old.tvm"} << save << "old.tvm"
        << "old.tvm";
    QTest::newRow("cancelled save as writes nothing and forgets the name")
        << "old.tvm" << true << QStringList{""} << save << ""
        << "";
}

void TestFileCommands::saveCommands() {
    QFETCH(QString, startName);
    QFETCH(bool, saveAs);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, written);
    QFETCH(QString, finalName);

    Rig rig;
    rig.put("old.tvm", "old");
    rig.state = richProject();
    rig.state.savefilename = rig.path(startName).toStdString();
    for (const QString &answer : answers)
        rig.dialog.answers << rig.path(answer);
    const EditorState before = rig.state;

    saveAs ? rig.commands.saveFileAs() : rig.commands.saveFile();

    QCOMPARE(rig.dialog.asked, asked);
    const QByteArray file = QByteArray::fromStdString(writeProject(before));
    if (!written.isEmpty())
        QCOMPARE(rig.contents(written), file);
    if (written != "old.tvm")
        QCOMPARE(rig.contents("old.tvm"), QByteArray("old"));
    QCOMPARE(rig.entries().size(), written.isEmpty() || written == "old.tvm" ? 1 : 2);
    QCOMPARE(QString::fromStdString(rig.state.savefilename), rig.path(finalName));
    EditorState unchanged = before;
    unchanged.savefilename = rig.state.savefilename;
    QCOMPARE(describe(rig.state), describe(unchanged));
    QCOMPARE(rig.view.shown, 0);
    QVERIFY(rig.view.messages.isEmpty());
}

void TestFileCommands::openTakesTheWholeFileAndShowsPageOne() {
    Rig rig;
    const EditorState saved = richProject();  // shown on page 3, restore point taken
    rig.state = saved;
    rig.dialog.answers << rig.path("rich.tvm");
    rig.commands.saveFileAs();

    rig.commands.newFile();
    rig.state.portNumber = 7;
    rig.state.snapshotTaken = 1;
    rig.state.snapshot = boardFrom({"", "", "", "", "", "", "", "#"});
    const EditorState before = rig.state;
    rig.dialog.answers << rig.path("rich.tvm");
    rig.commands.openFile();

    EditorState expected = before;
    expected.mode = saved.mode;
    expected.board = saved.board;
    expected.pageCount = saved.pageCount;
    expected.conditions = saved.conditions;
    setReadSlotZero(expected);
    expected.currentPage = 1;
    expected.snapshotTaken = 0;  // the opened board is the next restore point
    expected.savefilename = rig.path("rich.tvm").toStdString();
    QCOMPARE(describe(rig.state), describe(expected));
    QCOMPARE(rig.dialog.asked, (QStringList{"save", "open"}));
    QCOMPARE(rig.dialog.filters.last(), kFilter);
    QCOMPARE(rig.view.shown, 2);
    QVERIFY(rig.view.messages.isEmpty());
}

void TestFileCommands::cancelledOpenForgetsTheFileOnly() {
    Rig rig;
    rig.state = richProject();
    rig.state.savefilename = rig.path("old.tvm").toStdString();
    EditorState expected = rig.state;
    expected.savefilename.clear();
    rig.commands.openFile();

    QCOMPARE(describe(rig.state), describe(expected));
    QCOMPARE(rig.view.shown, 0);
    QVERIFY(rig.view.messages.isEmpty());
}

void TestFileCommands::failedOpenChangesNothing_data() {
    QTest::addColumn<QByteArray>("contents");  // "(none)": no such file; "(folder)": a folder
    QTest::addColumn<QString>("reason");

    QTest::newRow("no such file") << QByteArray("(none)") << "ファイルが見つかりません";
    QTest::newRow("a folder") << QByteArray("(folder)") << "フォルダー";
    QTest::newRow("empty file") << QByteArray() << "途中で終わっています（1行目の1番目";
    QTest::newRow("truncated") << kExampleFile.chopped(3) << "（11行目の1番目";
    QTest::newRow("letter in a field") << QByteArray(kExampleFile).replace("1,1,1", "1,l,1")
                                       << "3行目の2番目の値が整数ではありません";
    QTest::newRow("mode out of limits")
        << QByteArray(kExampleFile).replace("0,1,2", "3,1,2") << "1行目の1番目の値 3 はモード";
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 97) & 0xff);
    QTest::newRow("bytes that are not text") << binary << "1行目の1番目";
    QTest::newRow("huge file, good at the start")
        << kExampleFile + QByteArray(kMaxProjectFileBytes, ' ') << "大きすぎます";
}

void TestFileCommands::failedOpenChangesNothing() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);

    Rig rig;
    const QString name = QStringLiteral("bad%2.tvm");  // a name that looks like a placeholder
    if (contents == "(folder)")
        QVERIFY(QDir(rig.dir.path()).mkdir(name));
    else if (contents != "(none)")
        rig.put(name, contents);
    rig.state = richProject();
    rig.state.savefilename = rig.path("current.tvm").toStdString();
    const EditorState before = rig.state;
    rig.dialog.answers << rig.path(name);
    rig.commands.openFile();

    QCOMPARE(describe(rig.state), describe(before));
    QCOMPARE(rig.view.shown, 0);
    QCOMPARE(rig.view.messages.size(), 1);
    const QString message = rig.view.messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("「bad%2.tvm」を開けませんでした：")),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
}

void TestFileCommands::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("reason");

    QTest::newRow("disk full on save over the current file")
        << "keep.tvm" << false << "書き込みに失敗しました";
    QTest::newRow("read-only folder") << "locked/keep.tvm" << true << "書き込めません";
    QTest::newRow("folder that does not exist")
        << "missing/new.tvm" << true << "フォルダーがありません";
    QTest::newRow("name of a folder") << "locked" << true << "同じ名前のフォルダー";
}

void TestFileCommands::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(bool, saveAs);
    QFETCH(QString, reason);

    Rig rig;
    const QByteArray old = kNewProjectFile;
    rig.put("keep.tvm", old);
    QVERIFY(QDir(rig.dir.path()).mkdir("locked"));
    rig.put("locked/keep.tvm", old);
    rig.state = richProject();
    rig.state.savefilename = rig.path(saveAs ? "current.tvm" : target).toStdString();
    const EditorState before = rig.state;
    rig.dialog.answers << rig.path(target);

    if (QTest::currentDataTag() == QByteArray("read-only folder")) {
        if (geteuid() == 0)
            QSKIP("a read-only folder does not stop the superuser");
        QVERIFY(QFile::setPermissions(rig.path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        rig.commands.saveFileAs();
        QFile::setPermissions(rig.path("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (saveAs) {
        rig.commands.saveFileAs();
    } else {
        const FileSizeLimit limit(16);
        rig.commands.saveFile();
    }

    QCOMPARE(rig.contents("keep.tvm"), old);
    QCOMPARE(rig.contents("locked/keep.tvm"), old);
    QCOMPARE(rig.entries(), (QStringList{"keep.tvm", "locked"}));
    QCOMPARE(QDir(rig.path("locked")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"keep.tvm"});
    QCOMPARE(describe(rig.state), describe(before));
    QCOMPARE(rig.view.messages.size(), 1);
    const QString message = rig.view.messages.first();
    QVERIFY2(message.contains(QStringLiteral("に保存できませんでした")), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
}

void TestFileCommands::successClearsAnEarlierFailure() {
    Rig rig;
    rig.dialog.answers << rig.path("missing.tvm") << rig.path("good.tvm");
    rig.commands.openFile();
    QCOMPARE(rig.view.messages.size(), 1);

    rig.commands.saveFileAs();
    rig.commands.saveFile();
    rig.commands.newFile();
    QCOMPARE(rig.view.messages.size(), 2);
    QCOMPARE(rig.view.messages.last(), QString());
    QCOMPARE(rig.contents("good.tvm"), kNewProjectFile);
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
