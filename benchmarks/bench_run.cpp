// The speed of the trial run, by hand: build/bin/bench_run (not part of the test run).
//
//   step engine against the cell-by-cell rule, side by side, with nine pages in use and in
//   life mode: time per step and how many times faster the engine is (goal: 60 times, and
//   100 ns a step at most);
//   the life step against a floor, a plain bit-sliced count of the eight neighbours, timed
//   alternately in the same run (goal: at most 1.2 times the floor);
//   the search for the loop at its limit of 10^7 steps (goal: under 0.5 s), for the longest
//   searches there are: no repeat at all, a loop of 10^7 steps, and a lead of 10^7 - 1 steps;
//   a continuous run at 50 steps a second in the real window for 10 s: the share of a core
//   it takes (goal: under 5 %), as the window starts, with the changes of each step marked
//   (表示 › 変化を表示), with the marks and the panel "説明" explaining a lamp, and at 400 %;
//   `bench_run window` measures only these.
// The timed loops are measured in the processor time of their thread, so that other work on
// the machine does not count; the search also shows its wall time.

#include <sys/resource.h>
#include <time.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <random>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "trial/cycle_finder.h"
#include "trial/cycle_search.h"
#include "trial/rules.h"
#include "trial/step_engine.h"

using namespace tavimo;

namespace {

using Clock = std::chrono::steady_clock;

volatile BitBoard sink = 0;  // keeps the results of the timed loops alive

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this thread: what the timed loops take, whatever else the machine runs.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class NoRandom final : public RandomSource {
public:
    void reseed() override {}
    double next() override { return 0.25; }
};

// Nine pages in use, each demanding one cell on and acting ON, OFF or invert.
ConditionSet ninePages() {
    ConditionSet conditions = ConditionSet::blank();
    for (int page = 1; page <= kEditorPages; ++page) {
        conditions.patterns[page].at(page - 1) = kPatternOn;
        conditions.patterns[page].at((page + 3) % kPatternCells) = kPatternOff;
        conditions.actions[page] = static_cast<Action>(page % 3);
    }
    return conditions;
}

// Time per step of a step function on an evolving board, kept from settling.
template <typename Step>
double nanosecondsPerStep(Step step) {
    constexpr int kSteps = 20'000'000;
    std::mt19937_64 random(7);
    BitBoard bits = random();
    const double start = threadSeconds();
    for (int i = 0; i < kSteps; ++i) {
        bits = step(bits);
        if ((i & 1023) == 0)
            bits ^= random();  // keep the board from settling
    }
    const double ns = (threadSeconds() - start) * 1e9 / kSteps;
    sink = bits;
    return ns;
}

// Time per step of the cell-by-cell rule.
double cellByCellNanoseconds(Mode mode, const ConditionSet &conditions) {
    constexpr int kCellSteps = 200'000;
    NoRandom none;
    std::mt19937_64 random(7);
    Board board = fromBits(random());
    const double start = threadSeconds();
    for (int i = 0; i < kCellSteps; ++i) {
        board = stepCellByCell(board, mode, conditions, none);
        if ((i & 1023) == 0)
            board = fromBits(random());
    }
    sink = static_cast<BitBoard>(board.at(0));
    return (threadSeconds() - start) * 1e9 / kCellSteps;
}

// The floor that the life step is measured against: a plain bit-sliced count of the eight
// neighbours of every cell (the board shifted on the torus eight ways, summed with carry-save
// adders) and nothing of the rule. Its four bit slices are folded into one board, so that each
// of them is needed.
BitBoard neighbourCount(BitBoard board) {
    const BitBoard up = lookUp(board);
    const BitBoard down = lookDown(board);
    const BitBoard n[8] = {lookLeft(up),   up,   lookRight(up),  lookLeft(board), lookRight(board),
                           lookLeft(down), down, lookRight(down)};
    const auto add3 = [](BitBoard a, BitBoard b, BitBoard c, BitBoard &sum, BitBoard &carry) {
        sum = a ^ b ^ c;
        carry = (a & b) | (c & (a ^ b));
    };
    BitBoard s1, c1, s2, c2, ones, c4, t, fours1;
    add3(n[0], n[1], n[2], s1, c1);
    add3(n[3], n[4], n[5], s2, c2);
    const BitBoard s3 = n[6] ^ n[7];
    const BitBoard c3 = n[6] & n[7];
    add3(s1, s2, s3, ones, c4);  // ones; c1..c4 weigh two
    add3(c1, c2, c3, t, fours1);
    const BitBoard twos = t ^ c4;
    const BitBoard fours2 = t & c4;
    const BitBoard fours = fours1 ^ fours2;
    const BitBoard eights = fours1 & fours2;
    return ones ^ twos ^ fours ^ eights;
}

// Time per step of the engine and of the cell-by-cell rule on the same evolving board.
void compareSteps(const char *name, Mode mode) {
    const ConditionSet conditions = ninePages();
    const StepEngine engine(mode, conditions);
    NoRandom none;
    const double engineNs = nanosecondsPerStep([&](BitBoard b) { return engine.step(b, none); });
    const double cellNs = cellByCellNanoseconds(mode, conditions);
    std::printf("%-24s engine %5.1f ns/step, cell by cell %7.1f ns/step: %4.0f times faster\n",
                name, engineNs, cellNs, cellNs / engineNs);
}

// The life step against the floor of a plain neighbour count, timed side by side, alternately
// three times each (goal: at most 1.2 times the floor).
void lifeAgainstFloor() {
    const StepEngine engine(Mode::Life, ConditionSet::blank());
    NoRandom none;
    for (int round = 0; round < 3; ++round) {
        const double floorNs = nanosecondsPerStep(neighbourCount);
        const double lifeNs = nanosecondsPerStep([&](BitBoard b) { return engine.step(b, none); });
        std::printf("life step %5.2f ns, plain neighbour count %5.2f ns: %.2f times the floor\n",
                    lifeNs, floorNs, lifeNs / floorNs);
    }
}

// A search state: a board stepped by the engine, whose sequence of sameness is set by a
// counter, so that a search of a chosen lead and loop costs what a real one of that length
// does (an engine step and a comparison a step).
struct Counted {
    BitBoard board = 0;
    std::int64_t n = 0;
    friend bool operator==(const Counted &a, const Counted &b) { return a.n == b.n; }
};
struct CountedHash {
    std::size_t operator()(const Counted &state) const { return static_cast<std::size_t>(state.n); }
};

void searchAtTheLimit(const char *name, std::int64_t lead, std::int64_t loop) {
    const StepEngine engine(Mode::Normal, ninePages());
    const std::int64_t end = lead + loop;  // loop 0: no repeat at all
    const auto step = [&engine, lead, end, loop](const Counted &state) {
        NoRandom none;
        const std::int64_t next = loop > 0 && state.n + 1 >= end ? lead : state.n + 1;
        return Counted{engine.step(state.board, none), next};
    };
    CycleFinder<Counted, decltype(step), CountedHash> finder(Counted{0x0123456789abcdef, 0}, step,
                                                             kCycleSearchLimit);
    const auto start = Clock::now();
    const double cpuStart = threadSeconds();
    while (!finder.advance(200'000))
        ;
    const double cpu = threadSeconds() - cpuStart;
    const double wall = secondsSince(start);
    std::printf("%-42s %.2f s (%.2f s wall) for %lld steps: ", name, cpu, wall,
                static_cast<long long>(finder.steps()));
    if (finder.found())
        std::printf("S %lld, P %lld\n", static_cast<long long>(finder.start()),
                    static_cast<long long>(finder.period()));
    else
        std::printf("no repeat\n");
}

// What the window shows during the run.
enum class Shown { Idle, Plain, ChangeMarks, MarksAndPanel };

// Lets the window's event loop run for seconds, with no other wake-up than its own: QTest's
// wait looks at the clock every 10 ms, which on some machines costs a share of its own.
void runEventsFor(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// The share of a core that a run at 50 steps a second takes in the real window at zoom percent.
void continuousRunLoad(Shown shown, int percent = 100) {
    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    if (!pictures) {
        std::printf("no pictures: %s\n", qPrintable(error));
        return;
    }
    QTemporaryDir settings;  // the user's own settings stay as they are
    WindowServices services = systemServices();
    services.preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
        settings.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    MainWindow window(*pictures, std::move(services));
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.findChild<QAction *>(QStringLiteral("zoom(%1)").arg(percent))->trigger();
    for (const char *name : {"Option1(1)", "Command1(1)", "Command1(10)", "Command1(16)",
                             "Command1(17)", "Command1(18)"})
        window.findChild<QAbstractButton *>(name)->click();
    if (shown != Shown::Plain)
        window.findChild<QAction *>("showChanges")->trigger();
    if (shown == Shown::MarksAndPanel) {
        window.findChild<QAction *>("explain")->trigger();
        QWidget *lamp = window.findChild<QWidget *>("Command1(18)");
        QTest::mouseClick(lamp, Qt::LeftButton, Qt::AltModifier);
    }
    window.findChild<QAction *>("speed(50)")->trigger();
    if (shown != Shown::Idle)
        window.findChild<QAction *>("runContinuously")->trigger();
    constexpr int kSeconds = 10;
    const double cpuStart = cpuSeconds();
    const auto start = Clock::now();
    runEventsFor(kSeconds);
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = secondsSince(start);
    const char *what = shown == Shown::Idle          ? ", no run (the window idle)"
                       : shown == Shown::Plain       ? ""
                       : shown == Shown::ChangeMarks ? ", changes marked"
                                                     : ", changes marked, panel 説明 shown";
    std::printf("continuous run, 50 steps/s%s, %d %%, %s: %d steps in %.1f s, %.2f %% of a core\n",
                what, percent, qPrintable(QGuiApplication::platformName()),
                window.document().trialRun().stepCount, wall, 100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("window"))) {
        continuousRunLoad(Shown::Idle);
        continuousRunLoad(Shown::Plain);
        continuousRunLoad(Shown::Plain, 400);
        return 0;
    }
    compareSteps("nine pages, normal mode", Mode::Normal);
    compareSteps("life mode", Mode::Life);
    lifeAgainstFloor();
    searchAtTheLimit("search, no repeat within 10^7 steps", 0, 0);
    searchAtTheLimit("search, a loop of 10^7 steps from step 0", 0, kCycleSearchLimit);
    searchAtTheLimit("search, settles after 10^7 - 1 steps", kCycleSearchLimit - 1, 1);
    continuousRunLoad(Shown::Idle);
    continuousRunLoad(Shown::Plain);
    continuousRunLoad(Shown::ChangeMarks);
    continuousRunLoad(Shown::MarksAndPanel);
    continuousRunLoad(Shown::Plain, 400);
    return 0;
}
