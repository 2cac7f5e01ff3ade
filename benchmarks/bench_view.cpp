// The window at large zooms, by hand: build/bin/bench_view (not part of the test run). It sets
// the screen's scale to 2 (QT_SCALE_FACTOR) unless the environment gives one.
//
//   the zoom from 100 % to 400 %, lamps drawn anew for the new size included;
//   redrawing all 64 lamps of the board at 400 % after "反転" (goal: under 4 ms): their painting,
//   and their repaint on the window with the window system's share; and the edit with its
//   repaint;
//   the window's first appearance, for a sense of what the zoom adds to it.

#include <time.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRegion>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/main_window.h"
#include "app/system_services.h"
#include "controls/cell_pictures.h"
#include "controls/look.h"

using namespace tavimo;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the whole program, every thread of Qt's painting included: what a
// redraw costs, whatever else the machine runs.
double processMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Timing {
    std::vector<double> wall;
    std::vector<double> processor;

    template <typename Work>
    void measure(Work work) {
        const auto start = Clock::now();
        const double processorStart = processMilliseconds();
        work();
        processor.push_back(processMilliseconds() - processorStart);
        wall.push_back(millisecondsSince(start));
    }
};

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(const char *what, const Timing &timing) {
    std::printf("%s: processor median %.3f ms, best %.3f ms; wall median %.3f ms (%zu times)\n",
                what, median(timing.processor),
                *std::min_element(timing.processor.begin(), timing.processor.end()),
                median(timing.wall), timing.wall.size());
}

}  // namespace

int main(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    applyLook();
    QString error;
    const auto pictures = CellPictures::load(QCoreApplication::applicationDirPath(), &error);
    if (!pictures) {
        std::printf("no pictures: %s\n", qPrintable(error));
        return 1;
    }
    const QTemporaryDir settings;
    WindowServices services = systemServices();
    services.preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
        settings.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    MainWindow window(*pictures, std::move(services));
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    auto *board = window.findChild<QWidget *>(QStringLiteral("Frame1"));
    auto *invert = window.findChild<QAbstractButton *>(QStringLiteral("Command4"));
    std::printf("%s, screen scale %.2f\n", qPrintable(QGuiApplication::platformName()),
                board->devicePixelRatioF());

    const auto zoomStart = Clock::now();
    window.findChild<QAction *>(QStringLiteral("zoom(400)"))->trigger();
    board->repaint();
    std::printf("zoom 100 %% -> 400 %% with the first redraw of the board: %.1f ms\n",
                millisecondsSince(zoomStart));
    std::printf(
        "a lamp: %d x %d pixels of the screen\n",
        qRound(
            window.findChild<QAbstractButton *>(QStringLiteral("Command1(0)"))->iconSize().width() *
            board->devicePixelRatioF()),
        qRound(window.findChild<QAbstractButton *>(QStringLiteral("Command1(0)"))
                   ->iconSize()
                   .height() *
               board->devicePixelRatioF()));

    // The lamps' own places on the frame: the 64 cells, not the buttons below them.
    QRegion lamps;
    for (int n = 0; n < 64; ++n)
        lamps += window.findChild<QWidget *>(QStringLiteral("Command1(%1)").arg(n))->geometry();
    constexpr int kRounds = 200;
    // The painting alone: the frame's paint events for the lamps' places into a picture of the
    // screen's scale, without handing the result to the window system.
    QImage canvas(board->size() * board->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(board->devicePixelRatioF());
    Timing paints;
    for (int i = 0; i < kRounds; ++i) {
        invert->click();
        paints.measure([&] { board->render(&canvas, QPoint(), lamps); });
    }
    Timing redraws;
    Timing edits;
    for (int i = 0; i < kRounds; ++i) {
        invert->click();
        redraws.measure([&] { board->repaint(lamps); });  // the 64 lamps, all of them changed
    }
    for (int i = 0; i < kRounds; ++i)
        edits.measure([&] {
            invert->click();
            board->repaint(lamps);
        });
    report("painting of the 64 lamps at 400 %", paints);
    report("redraw of the 64 lamps at 400 %, to the screen", redraws);
    report("反転 with the redraw at 400 %", edits);
    return 0;
}
