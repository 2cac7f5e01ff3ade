// The speed of the trial run, by hand: build/bin/bench_run (not part of the test run).
//
//   step engine against the cell-by-cell rule, side by side, with nine pages in use and in
//   life mode: time per step and how many times faster the engine is (goal: 60 times, and
//   100 ns a step at most);
//   the search for the loop at its limit of 10^7 steps (goal: under 2 s), for the longest
//   searches there are: no repeat at all, a loop of 10^7 steps, and a lead of 10^7 - 1 steps;
//   a continuous run at 50 steps a second in the real window for 10 s: the share of a core
//   it takes (goal: under 5 %).

#include <sys/resource.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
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

// Time per step of the engine and of the cell-by-cell rule on the same evolving board.
void compareSteps(const char *name, Mode mode) {
    const ConditionSet conditions = ninePages();
    const StepEngine engine(mode, conditions);
    NoRandom none;
    std::mt19937_64 random(7);
    constexpr int kEngineSteps = 20'000'000;
    constexpr int kCellSteps = 200'000;

    BitBoard bits = random();
    auto start = Clock::now();
    for (int i = 0; i < kEngineSteps; ++i) {
        bits = engine.step(bits, none);
        if ((i & 1023) == 0)
            bits ^= random();  // keep the board from settling
    }
    const double engineNs = secondsSince(start) * 1e9 / kEngineSteps;

    Board board = fromBits(random());
    start = Clock::now();
    for (int i = 0; i < kCellSteps; ++i) {
        board = stepCellByCell(board, mode, conditions, none);
        if ((i & 1023) == 0)
            board = fromBits(random());
    }
    const double cellNs = secondsSince(start) * 1e9 / kCellSteps;
    sink = bits ^ static_cast<BitBoard>(board.at(0));
    std::printf("%-24s engine %5.1f ns/step, cell by cell %7.1f ns/step: %4.0f times faster\n",
                name, engineNs, cellNs, cellNs / engineNs);
}

// A search state: a board stepped by the engine, whose sequence of sameness is set by a
// counter, so that a search of a chosen lead and loop costs what a real one of that length
// does (an engine step and a comparison a step).
struct Counted {
    BitBoard board = 0;
    std::int64_t n = 0;
    friend bool operator==(const Counted &a, const Counted &b) { return a.n == b.n; }
};

void searchAtTheLimit(const char *name, std::int64_t lead, std::int64_t loop) {
    const StepEngine engine(Mode::Normal, ninePages());
    const std::int64_t end = lead + loop;  // loop 0: no repeat at all
    const auto step = [&engine, lead, end, loop](const Counted &state) {
        NoRandom none;
        const std::int64_t next = loop > 0 && state.n + 1 >= end ? lead : state.n + 1;
        return Counted{engine.step(state.board, none), next};
    };
    CycleFinder<Counted, decltype(step)> finder(Counted{0x0123456789abcdef, 0}, step,
                                                kCycleSearchLimit);
    const auto start = Clock::now();
    while (!finder.advance(200'000))
        ;
    const double seconds = secondsSince(start);
    std::printf("%-42s %.2f s for %lld steps: ", name, seconds,
                static_cast<long long>(finder.steps()));
    if (finder.found())
        std::printf("S %lld, P %lld\n", static_cast<long long>(finder.start()),
                    static_cast<long long>(finder.period()));
    else
        std::printf("no repeat\n");
}

// The share of a core that a run at 50 steps a second takes in the real window.
void continuousRunLoad() {
    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    if (!pictures) {
        std::printf("no pictures: %s\n", qPrintable(error));
        return;
    }
    MainWindow window(*pictures, systemServices());
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    for (const char *name : {"Option1(1)", "Command1(1)", "Command1(10)", "Command1(16)",
                             "Command1(17)", "Command1(18)"})
        window.findChild<QAbstractButton *>(name)->click();
    window.findChild<QAction *>("speed(50)")->trigger();
    window.findChild<QAction *>("runContinuously")->trigger();
    constexpr int kSeconds = 10;
    const double cpuStart = cpuSeconds();
    const auto start = Clock::now();
    QTest::qWait(kSeconds * 1000);
    const double cpu = cpuSeconds() - cpuStart;
    const double wall = secondsSince(start);
    std::printf("continuous run, 50 steps/s, %s: %d steps in %.1f s, %.2f %% of a core\n",
                qPrintable(QGuiApplication::platformName()), window.document().trialRun().stepCount,
                wall, 100.0 * cpu / wall);
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    compareSteps("nine pages, normal mode", Mode::Normal);
    compareSteps("life mode", Mode::Life);
    searchAtTheLimit("search, no repeat within 10^7 steps", 0, 0);
    searchAtTheLimit("search, a loop of 10^7 steps from step 0", 0, kCycleSearchLimit);
    searchAtTheLimit("search, settles after 10^7 - 1 steps", kCycleSearchLimit - 1, 1);
    continuousRunLoad();
    return 0;
}
