// The file commands when a file cannot be read or written: the reason, with the file's name, in
// the message line, and nothing else changed: not the document, not its file name, not the
// files. A pipe, socket, device or folder is never opened for reading, and never replaced by a
// save. Denials are tried as an ordinary user, since the superuser is denied nothing.

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstring>
#include <functional>

#include "file_rig.h"
#include "project_fixtures.h"
#include "support/ordinary_user.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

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

// What a command left behind: the document as text, and the texts of the message line.
struct Outcome {
    QString document;
    QStringList messages;
};

Outcome outcomeOf(Rig &rig) {
    const QString document = describe(rig.document.editableState()) +
                             QStringLiteral("file %1\nmodified %2\nhistory %3\n")
                                 .arg(rig.fileName())
                                 .arg(rig.document.isModified())
                                 .arg(rig.document.history().count());
    return {document, rig.messages};
}

// Runs command on the rig and tells what it left: here, or as an ordinary user in a child
// process, after which the rig here is as it was.
Outcome run(Rig &rig, bool asOrdinaryUser, const std::function<void()> &command) {
    if (!asOrdinaryUser) {
        command();
        return outcomeOf(rig);
    }
    const auto answer = runAsOrdinaryUser([&] {
        command();
        const Outcome outcome = outcomeOf(rig);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << outcome.document << outcome.messages;
        return bytes;
    });
    Outcome outcome{QStringLiteral("(no answer from the ordinary user)"), {}};
    if (answer) {
        QDataStream in(*answer);
        in >> outcome.document >> outcome.messages;
    }
    return outcome;
}

bool setMode(const QString &path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool isPipe(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A socket bound to path, which stays in the folder after the socket is closed.
bool makeSocket(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// Puts what a row names under name in the rig's folder: a file with the contents, a file no
// one may read, a file in a folder no one may enter, nothing, a folder, a named pipe with no
// writer, a socket, or a link to a device.
void makeNode(Rig &rig, const QString &node, const QString &name, const QByteArray &contents) {
    const QString path = rig.path(name);
    if (node == "file" || node == "unreadable file") {
        rig.put(name, contents);
        if (node == "unreadable file")
            QVERIFY(setMode(path, 0));
    } else if (node == "file in a closed folder") {
        QVERIFY(QDir(rig.dir.path()).mkdir("closed"));
        rig.put(name, contents);
        QVERIFY(setMode(rig.path("closed"), 0));
    } else if (node == "folder") {
        QVERIFY(QDir(rig.dir.path()).mkdir(name));
    } else if (node == "named pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    } else if (node == "socket") {
        QVERIFY(makeSocket(path));
    } else if (node == "link to a device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
}

}  // namespace

class TestFileFailures : public QObject {
    Q_OBJECT

private slots:
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void successClearsAnEarlierFailure();
    void fileAtTheSizeLimitOpens();
};

void TestFileFailures::failedOpenChangesNothing_data() {
    QTest::addColumn<QString>("node");  // what stands under the name chosen (see makeNode)
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");

    const QByteArray good = kExampleFile;
    QTest::newRow("no such file") << "nothing" << good << "ファイルが見つかりません";
    QTest::newRow("a folder") << "folder" << good << "ファイルではなくフォルダーです";
    QTest::newRow("a named pipe with no writer")
        << "named pipe" << good << "ファイルではなく名前付きパイプです";
    QTest::newRow("a socket") << "socket" << good << "ファイルではなくソケットです";
    QTest::newRow("a link to a device")
        << "link to a device" << good << "ファイルではなくデバイスです";
    QTest::newRow("a file no one may read")
        << "unreadable file" << good << "読み取りが許可されていません";
    QTest::newRow("a file in a folder no one may enter")
        << "file in a closed folder" << good << "読み取りが許可されていません";
    QTest::newRow("empty file") << "file" << QByteArray() << "途中で終わっています（1行目の1番目";
    QTest::newRow("truncated") << "file" << kExampleFile.chopped(3) << "（11行目の1番目";
    QTest::newRow("letter in a field") << "file" << QByteArray(good).replace("1,1,1", "1,l,1")
                                       << "3行目の2番目の値が整数ではありません";
    QTest::newRow("mode out of limits")
        << "file" << QByteArray(good).replace("0,1,2", "3,1,2") << "1行目の1番目の値 3 はモード";
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 97) & 0xff);
    QTest::newRow("bytes that are not text") << "file" << binary << "1行目の1番目";
    QTest::newRow("a byte over the size limit, good at the start")
        << "file" << good + QByteArray(kMaxProjectFileBytes + 1 - good.size(), ' ')
        << "大きすぎます";
}

void TestFileFailures::failedOpenChangesNothing() {
    QFETCH(QString, node);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);

    Rig rig;
    QVERIFY(openFolderToAll(rig.dir.path()));
    // A name that looks like a placeholder, which the message must show as it is.
    const QString name = node == "file in a closed folder" ? QStringLiteral("closed/bad%2.tvm")
                                                           : QStringLiteral("bad%2.tvm");
    makeNode(rig, node, name, contents);
    if (QTest::currentTestFailed())
        return;
    rig.load(richProject(), "current.tvm");
    rig.change();
    rig.prompt.answers << SaveAnswer::Discard;
    const Outcome before = outcomeOf(rig);
    rig.dialog.answers << rig.path(name);

    const bool denial = node == "unreadable file" || node == "file in a closed folder";
    const Outcome after = run(rig, denial, [&] { rig.commands.openFile(); });
    if (node == "file in a closed folder")
        QVERIFY(setMode(rig.path("closed"), 0755));  // so that the folder can be removed

    QCOMPARE(after.document, before.document);
    QCOMPARE(after.messages.size(), 1);
    const QString message = after.messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("「bad%2.tvm」を開けませんでした：")),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    if (node == "named pipe")
        QVERIFY(isPipe(rig.path(name)));
}

void TestFileFailures::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<QString>("reason");

    QTest::newRow("disk full on save over the current file")
        << "keep.tvm" << false << "書き込みに失敗しました";
    QTest::newRow("read-only folder")
        << "locked/keep.tvm" << true << "書き込みが許可されていません";
    QTest::newRow("read-only file") << "keep.tvm" << false << "書き込みが許可されていません";
    QTest::newRow("folder that does not exist")
        << "missing/new.tvm" << true << "フォルダーがありません";
    QTest::newRow("name of a folder") << "locked" << true << "同じ名前のフォルダーがあります";
    QTest::newRow("name of a named pipe") << "pipe" << true << "同じ名前の名前付きパイプがあります";
}

void TestFileFailures::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(bool, saveAs);
    QFETCH(QString, reason);

    Rig rig;
    QVERIFY(openFolderToAll(rig.dir.path()));
    const QByteArray old = kNewProjectFile;
    rig.put("keep.tvm", old);
    QVERIFY(QDir(rig.dir.path()).mkdir("locked"));
    rig.put("locked/keep.tvm", old);
    QVERIFY(::mkfifo(QFile::encodeName(rig.path("pipe")).constData(), 0644) == 0);
    rig.load(richProject(), saveAs ? "current.tvm" : target);
    rig.change();
    const Outcome before = outcomeOf(rig);
    rig.dialog.answers << rig.path(target);
    rig.dialog.filters << FileFilter::AllFiles;  // the name as it is, also one without a dot
    const auto save = [&] { saveAs ? rig.commands.saveFileAs() : rig.commands.saveFile(); };

    Outcome after;
    const QByteArray tag = QTest::currentDataTag();
    if (tag == "read-only folder" || tag == "read-only file") {
        const QString closed = rig.path(tag == "read-only folder" ? "locked" : "keep.tvm");
        const mode_t readOnly = tag == "read-only folder" ? 0555 : 0444;
        QVERIFY(setMode(closed, readOnly));
        after = run(rig, true, save);
        QVERIFY(setMode(closed, tag == "read-only folder" ? 0755 : 0644));
    } else if (tag == "disk full on save over the current file") {
        const FileSizeLimit limit(16);
        after = run(rig, false, save);
    } else {
        after = run(rig, false, save);
    }

    QCOMPARE(rig.contents("keep.tvm"), old);
    QCOMPARE(rig.contents("locked/keep.tvm"), old);
    QVERIFY(isPipe(rig.path("pipe")));
    QCOMPARE(rig.entries(), (QStringList{"keep.tvm", "locked", "pipe"}));
    QCOMPARE(QDir(rig.path("locked")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"keep.tvm"});
    QCOMPARE(after.document, before.document);  // still modified, under the same name
    QCOMPARE(after.messages.size(), 1);
    const QString message = after.messages.first();
    QVERIFY2(
        message.startsWith(
            QStringLiteral("「%1」に保存できませんでした：").arg(QFileInfo(target).fileName())),
        qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
}

void TestFileFailures::successClearsAnEarlierFailure() {
    Rig rig;
    rig.dialog.answers << rig.path("missing.tvm") << rig.path("good.tvm");
    rig.commands.openFile();
    QCOMPARE(rig.messages.size(), 1);

    rig.commands.saveFileAs();
    rig.commands.saveFile();
    rig.commands.newFile();
    QCOMPARE(rig.messages.size(), 2);
    QCOMPARE(rig.messages.last(), QString());
    QCOMPARE(rig.contents("good.tvm"), kNewProjectFile);
}

void TestFileFailures::fileAtTheSizeLimitOpens() {
    Rig rig;
    rig.put("full.tvm", kExampleFile + QByteArray(kMaxProjectFileBytes - kExampleFile.size(), ' '));
    rig.dialog.answers << rig.path("full.tvm");
    rig.commands.openFile();
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.fileName(), rig.path("full.tvm"));
    QCOMPARE(rig.document.project(), asRead(exampleProject()));
}

QTEST_GUILESS_MAIN(TestFileFailures)
#include "tst_file_failures.moc"
