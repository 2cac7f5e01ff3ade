// How fast patterns travel: the readers and writers, the moves of the board, and the animated
// GIF of a long run. Run by hand: build/bin/bench_patterns (not part of the test run).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <random>
#include <vector>

#include "model/document.h"
#include "model/random_source.h"
#include "model/transforms.h"
#include "patterns/life106.h"
#include "patterns/pattern_reader.h"
#include "patterns/pattern_texts.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"
#include "patterns/run_gif.h"
#include "trial/run_recording.h"

using namespace tavimo;

namespace {

Board halfFilledBoard() {
    std::mt19937_64 random(7);
    const std::uint64_t bits = random();
    Board board;
    for (int n = 0; n < kBoardCells; ++n)
        board.at(n) = static_cast<Value>((bits >> n) & 1U);
    return board;
}

Project lifeProject(std::initializer_list<int> cells) {
    Project project;
    project.mode = Mode::Life;
    for (int n : cells)
        project.board.at(n) = 1;
    return project;
}

LampPictures windowLamps() {
    const QString folder = QCoreApplication::applicationDirPath();
    return {QImage(folder + "/0.bmp"), QImage(folder + "/1.bmp"), QColor(192, 192, 192)};
}

// Lamps of one colour each, for comparison with the window's shaded ones.
LampPictures flatLamps() {
    QImage off(29, 29, QImage::Format_RGB32);
    off.fill(QColor(60, 10, 10));
    QImage on(29, 29, QImage::Format_RGB32);
    on.fill(QColor(250, 140, 20));
    return {off, on, QColor(192, 192, 192)};
}

// Records steps of project's run and writes them as a GIF at 2x, and says how long and how
// large.
void measureGif(const char *what, const Project &project, int steps,
                const LampPictures &lamps = windowLamps()) {
    ClockRandomSource random;
    QElapsedTimer timer;
    timer.start();
    const RecordedRun run = recordRun(project, steps, random);
    const QByteArray gif = writeRunGif(run.boards, lamps, 2, frameDelayForSpeed(50));
    const qint64 elapsed = timer.nsecsElapsed();
    qInfo("GIF of %s: %d frames at 2x: %.0f ms, %.2f MB", what, int(run.boards.size()),
          elapsed / 1e6, gif.size() / 1e6);
}

}  // namespace

class BenchPatterns : public QObject {
    Q_OBJECT

private slots:
    void writeRle() {
        const Board board = halfFilledBoard();
        QBENCHMARK {
            tavimo::writeRle(board, Mode::Life, "bench.tvm");
        }
    }
    void readRle() {
        const std::string text = tavimo::writeRle(halfFilledBoard(), Mode::Life, "bench.tvm");
        QBENCHMARK {
            tavimo::readRle(text);
        }
    }
    void writePlainText() {
        const Board board = halfFilledBoard();
        QBENCHMARK {
            tavimo::writePlainText(board, "bench");
        }
    }
    void readPastedPlainText() {
        const std::string text = tavimo::writePlainText(halfFilledBoard(), "bench");
        QBENCHMARK {
            readAnyPattern(text);
        }
    }
    void readLife106() {
        std::string text = "#Life 1.06\n";
        const Board board = halfFilledBoard();
        for (int n = 0; n < kBoardCells; ++n)
            if (board.at(n) != 0)
                text += std::to_string(n % 8 - 4) + ' ' + std::to_string(n / 8 - 4) + '\n';
        QBENCHMARK {
            tavimo::readLife106(text);
        }
    }
    void turnBoard() {
        Board board = halfFilledBoard();
        QBENCHMARK {
            board = transformed(board, Transform::TurnRight);
        }
    }
    // The move as the window makes it: one undo step through the document, without the window
    // (bench_document measures it in the real window, with the redraw).
    void shiftThroughDocument() {
        Document document;
        document.editBoard(QStringLiteral("start"),
                           [](Board &board) { board = halfFilledBoard(); });
        const QString name = transformName(Transform::ShiftLeft);
        QBENCHMARK {
            document.editBoard(
                name, [](Board &board) { board = transformed(board, Transform::ShiftLeft); });
        }
    }
    void gifOfAThousandSteps() {
        // A glider on the torus never settles; a random board settles or loops; a blinker
        // changes few cells; the busiest board changes every cell at every step.
        measureGif("a glider", lifeProject({1, 10, 16, 17, 18}), 1000);
        measureGif("a blinker", lifeProject({27, 28, 29}), 1000);
        Project busy;
        busy.board = halfFilledBoard();
        busy.conditions.patterns[1].fill(kPatternAny);
        busy.conditions.actions[1] = Action::Invert;
        measureGif("every cell inverted at every step", busy, 1000);
        measureGif("a glider, one whole loop", lifeProject({1, 10, 16, 17, 18}), 31);
        measureGif("a glider with flat lamps", lifeProject({1, 10, 16, 17, 18}), 1000, flatLamps());
    }
    // Life boards drawn at random, half their cells on: most settle or fall into small loops
    // within 1000 steps.
    void gifOfRandomLifeBoards() {
        std::mt19937_64 random(99);
        std::vector<double> sizes, times;
        ClockRandomSource unused;
        for (int round = 0; round < 100; ++round) {
            Project project;
            project.mode = Mode::Life;
            const std::uint64_t bits = random();
            for (int n = 0; n < kBoardCells; ++n)
                project.board.at(n) = static_cast<Value>((bits >> n) & 1U);
            QElapsedTimer timer;
            timer.start();
            const RecordedRun run = recordRun(project, 1000, unused);
            const QByteArray gif =
                writeRunGif(run.boards, windowLamps(), 2, frameDelayForSpeed(50));
            times.push_back(timer.nsecsElapsed() / 1e6);
            sizes.push_back(gif.size() / 1e6);
        }
        std::sort(sizes.begin(), sizes.end());
        std::sort(times.begin(), times.end());
        qInfo(
            "GIF of 1000 steps at 2x of 100 random life boards: median %.3f MB in %.1f ms, "
            "largest %.2f MB, slowest %.0f ms",
            sizes[50], times[50], sizes.back(), times.back());
    }
};

QTEST_MAIN(BenchPatterns)
#include "bench_patterns.moc"
