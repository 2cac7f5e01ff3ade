// A save cut short never harms the old file: a child process saves over one file again and again,
// alternating a large project and a small one, and is killed at random moments. After every
// kill the file holds one of the two, whole.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <random>
#include <thread>

#include "file_rig.h"
#include "project/project_format.h"
#include "project_fixtures.h"

using namespace tavimo;
using namespace tavimo::test;

namespace {

// The largest project a file holds: every page slot in use, every board cell at its widest.
Project largestProject() {
    Project project = richProject();
    project.pageCount = kLastPage;
    for (int n = 0; n < kBoardCells; ++n)
        project.board.at(n) = Value(n % 2 == 0 ? -32768 : -32767 + n);
    for (int page = 1; page <= kLastPage; ++page)
        project.conditions.actions[page] = static_cast<Action>(page % kActionCount);
    return project;
}

// In a child process: saves the projects in turn to the rig's file until killed.
[[noreturn]] void saveForever(Rig &rig, const QString &name, const Project &first,
                              const Project &second) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
    for (;;) {
        for (const Project *project : {&first, &second}) {
            rig.document.startOver(*project, rig.path(name));
            rig.commands.saveFile();
        }
    }
}

}  // namespace

class TestSaveKilled : public QObject {
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNewFile() {
        Rig rig;
        const Project large = largestProject();
        const Project small;
        const QByteArray largeFile = QByteArray::fromStdString(writeProject(large));
        const QByteArray smallFile = QByteArray::fromStdString(writeProject(small));

        // How long one save takes here, so that the kills fall before, among and after saves.
        QElapsedTimer clock;
        clock.start();
        constexpr int kTimedSaves = 20;
        for (int i = 0; i < kTimedSaves; ++i) {
            rig.document.startOver(i % 2 == 0 ? large : small, rig.path("work.tvm"));
            QVERIFY(rig.commands.saveFile());
        }
        const auto save = std::chrono::nanoseconds(clock.nsecsElapsed() / kTimedSaves);
        QVERIFY(rig.messages.isEmpty());

        const unsigned seed = std::random_device{}();
        std::mt19937 random(seed);
        std::uniform_int_distribution<long> delay(0, 2 * save.count() + 1'000'000);
        constexpr int kKills = 100;
        int changed = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const QByteArray before = rig.contents("work.tvm");
            const bool largeFirst = before != largeFile;
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0)
                saveForever(rig, "work.tvm", largeFirst ? large : small,
                            largeFirst ? small : large);
            std::this_thread::sleep_for(std::chrono::nanoseconds(delay(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the saves stopped");

            const QByteArray after = rig.contents("work.tvm");
            QVERIFY2(after == largeFile || after == smallFile,
                     qPrintable(QStringLiteral("kill %1 (seed %2) left %3 bytes: %4")
                                    .arg(kill)
                                    .arg(seed)
                                    .arg(after.size())
                                    .arg(QString::fromLatin1(after.left(60)))));
            changed += after != before ? 1 : 0;
        }
        qInfo("a save takes %lld us; %d of %d kills found the file changed",
              static_cast<long long>(save.count() / 1000), changed, kKills);
        // Kills that all came before the first save would prove nothing.
        QVERIFY2(changed > 0, qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
};

QTEST_GUILESS_MAIN(TestSaveKilled)
#include "tst_save_killed.moc"
