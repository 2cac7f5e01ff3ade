// Interoperation with bgolly, the command-line program of the golly package, which reads and
// writes RLE: boards written here run in bgolly on the Life rule on an 8 x 8 torus, and what
// bgolly writes back reads here as the board this program's own steps give (up to a shift on
// the torus, since bgolly's RLE carries no place). Needs bgolly: scripts/deps.sh --tests.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "model/random_source.h"
#include "pattern_fixtures.h"
#include "patterns/rle_format.h"
#include "trial/trial_step.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

constexpr int kBoards = 1000;
constexpr int kSteps = 16;

// Runs every .rle file of folder in through bgolly for steps generations into folder out, in
// one shell, since a bgolly run handles one pattern. Returns bgolly's complaint, empty on
// success.
QString runBgolly(const QString &bgolly, const QDir &work, int steps) {
    QProcess shell;
    shell.setWorkingDirectory(work.path());
    shell.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = QStringLiteral(
                               "mkdir -p out && for f in in/*.rle; do "
                               "\"$0\" -q -q -m %1 -o \"out/${f#in/}\" \"$f\" > /dev/null || { "
                               "echo \"$f\"; exit 1; }; "
                               "done")
                               .arg(steps);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, bgolly});
    if (!shell.waitForFinished(300'000))
        return QStringLiteral("bgolly did not finish within 5 minutes");
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return QStringLiteral("bgolly failed on ") + QString::fromUtf8(shell.readAll());
    return {};
}

Board shifted(const Board &board, int dx, int dy) {
    Board moved;
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x)
            moved((x + dx) % kBoardSide, (y + dy) % kBoardSide) = board(x, y);
    return moved;
}

bool sameUpToShift(const Board &a, const Board &b) {
    for (int dy = 0; dy < kBoardSide; ++dy)
        for (int dx = 0; dx < kBoardSide; ++dx)
            if (shifted(a, dx, dy) == b)
                return true;
    return false;
}

QString readText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool writeText(const QString &path, const std::string &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

}  // namespace

class TestBgollyInterop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void runsAgreeWithBgolly();
    void readsWhatBgollyWrites_data();
    void readsWhatBgollyWrites();

private:
    QString bgolly_;
};

void TestBgollyInterop::initTestCase() {
    bgolly_ = QStandardPaths::findExecutable(QStringLiteral("bgolly"));
    if (bgolly_.isEmpty())
        bgolly_ = QStandardPaths::findExecutable(QStringLiteral("bgolly"), {"/usr/games"});
    QVERIFY2(!bgolly_.isEmpty(), "bgolly is missing: scripts/deps.sh --tests installs golly");
}

// Random boards of every density, 16 life steps each, here and in bgolly.
void TestBgollyInterop::runsAgreeWithBgolly() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir work(dir.path());
    QVERIFY(work.mkpath(QStringLiteral("in")));
    std::mt19937_64 random(1515);
    std::vector<Board> boards(kBoards);
    for (int i = 0; i < kBoards; ++i) {
        const double density = 0.1 + 0.5 * (i % 9) / 8.0;
        std::bernoulli_distribution on(density);
        for (int n = 0; n < kBoardCells; ++n)
            boards[i].at(n) = on(random) ? 1 : 0;
        QVERIFY(writeText(work.filePath(QStringLiteral("in/%1.rle").arg(i, 4, 10, QChar('0'))),
                          writeRle(boards[i], Mode::Life, "interop.tvm")));
    }
    const QString failure = runBgolly(bgolly_, work, kSteps);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    ClockRandomSource unused;  // life steps draw nothing
    int empty = 0;
    for (int i = 0; i < kBoards; ++i) {
        Board ours = boards[i];
        for (int step = 0; step < kSteps; ++step)
            ours = stepBoard(ours, Mode::Life, ConditionSet::blank(), unused);
        const QString text =
            readText(work.filePath(QStringLiteral("out/%1.rle").arg(i, 4, 10, QChar('0'))));
        const PatternReadResult theirs = readRle(utf8(text));
        QVERIFY2(theirs.ok(), qPrintable(QStringLiteral("board %1: %2").arg(i).arg(text)));
        QVERIFY(theirs.pattern->statesLifeRule);
        QVERIFY2(sameUpToShift(ours, theirs.pattern->board),
                 qPrintable(QStringLiteral("board %1 from %2: ours %3, bgolly's %4")
                                .arg(i)
                                .arg(boardText(boards[i]).join('/'))
                                .arg(boardText(ours).join('/'))
                                .arg(text)));
        empty += ours == Board{} ? 1 : 0;
    }
    QVERIFY2(empty < kBoards / 2, "most boards must still hold cells after 16 steps");
}

void TestBgollyInterop::readsWhatBgollyWrites_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("glider as it is") << gliderRows() << 0 << gliderRows();
    QTest::newRow("glider four steps on, back at the corner") << gliderRows() << 4 << gliderRows();
    QTest::newRow("every other column: bgolly cuts its long line")
        << QStringList(8, QStringLiteral(".#.#.#.#")) << 0
        << QStringList(8, QStringLiteral("#.#.#.#."));
    QTest::newRow("emptied board") << QStringList{"#.......", "........", "........", "........",
                                                  "........", "........", "........", "........"}
                                   << 1 << emptyRows();
}

// bgolly's own RLE: its header with the bounded-grid rule, its runs and its line breaks.
void TestBgollyInterop::readsWhatBgollyWrites() {
    QFETCH(QStringList, rows);
    QFETCH(int, steps);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QDir work(dir.path());
    QVERIFY(work.mkpath(QStringLiteral("in")));
    QVERIFY(writeText(work.filePath(QStringLiteral("in/p.rle")),
                      writeRle(boardFrom(rows), Mode::Life, "p")));
    const QString failure = runBgolly(bgolly_, work, steps);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString text = readText(work.filePath(QStringLiteral("out/p.rle")));
    QVERIFY(text.contains(QStringLiteral("rule = B3/S23:T8,8")));
    const PatternReadResult read = readRle(utf8(text));
    QVERIFY2(read.ok(), qPrintable(text));
    QCOMPARE(boardText(read.pattern->board), expected);
}

QTEST_GUILESS_MAIN(TestBgollyInterop)
#include "tst_bgolly_interop.moc"
