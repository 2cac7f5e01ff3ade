// tavimo run FILE [-n N] [--seed S]: the boards of N trial steps, 8 lines of "." and "O" each,
// separated by blank lines.
// tavimo cycle FILE [--json]: the cycle finder's answer, as the window words it, or as JSON.

#include <QCoreApplication>
#include <QDateTime>
#include <array>
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "model/random_source.h"
#include "project/project_file.h"
#include "trial/bit_board.h"
#include "trial/cycle_answer_text.h"
#include "trial/cycle_search.h"
#include "trial/step_engine.h"
#include "trial/trial_step.h"

namespace tavimo::cli {

namespace {

struct TrialCommands {
    Q_DECLARE_TR_FUNCTIONS(TrialCommands)
};

const QString kSteps = QStringLiteral("n");
const QString kSeed = QStringLiteral("seed");
const QString kJson = QStringLiteral("json");

// The project of the one FILE argument, or the status to end with (the error said).
std::optional<Project> projectArgument(const QCommandLineParser &parser, Console &console,
                                       int &status) {
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        console.error(TrialCommands::tr("プロジェクトファイルを1つ指定してください"));
        status = kUsage;
        return std::nullopt;
    }
    ProjectFileRead file = loadProjectFile(files.first());
    if (!file.project) {
        console.error(file.failure);
        status = kFailed;
    }
    return file.project;
}

// The board's text: row y as its eight cells from the left, "O" on and "." off.
class BoardText {
public:
    BoardText() {
        for (int byte = 0; byte < 256; ++byte)
            for (int x = 0; x < kBoardSide; ++x)
                rows_[byte][x] = (byte >> x) & 1 ? 'O' : '.';
    }
    // Appends the board (bit n for cell n, each byte one row, leftmost cell lowest).
    void append(std::string &out, BitBoard board) const {
        for (int y = 0; y < kBoardSide; ++y) {
            out.append(rows_[(board >> (8 * y)) & 0xff].data(), kBoardSide);
            out += '\n';
        }
    }

private:
    std::array<std::array<char, kBoardSide>, 256> rows_{};
};

// The board as bits for printing: a cell of any value other than 0 shows as on.
BitBoard shownBits(const Board &board) {
    BitBoard bits = 0;
    for (int n = 0; n < kBoardCells; ++n)
        if (board.at(n) != 0)
            bits |= BitBoard{1} << n;
    return bits;
}

// Writes the boards of steps 1..steps. A board of 0 and 1 steps on 64-bit words with the rules
// compiled once; any other through the trial step, as the window's.
bool writeSteps(const Project &project, qint64 steps, RandomSource &random, std::FILE *out) {
    const BoardText text;
    std::string buffer;
    buffer.reserve(1 << 20);
    const auto flush = [&buffer, out] {
        const bool written = std::fwrite(buffer.data(), 1, buffer.size(), out) == buffer.size();
        buffer.clear();
        return written;
    };
    const StepEngine engine(project.mode, project.conditions);
    std::optional<BitBoard> bits = toBits(project.board);
    Board board = project.board;
    for (qint64 step = 1; step <= steps; ++step) {
        if (bits) {
            *bits = engine.step(*bits, random);
        } else {
            board = stepBoard(board, project.mode, project.conditions, random);
            bits = toBits(board);
        }
        if (step > 1)
            buffer += '\n';
        text.append(buffer, bits ? *bits : shownBits(board));
        if (buffer.size() > (1 << 20) - 128 && !flush())
            return false;
    }
    return flush() && std::fflush(out) == 0;
}

}  // namespace

void describeRun(QCommandLineParser &parser) {
    parser.addPositionalArgument(QStringLiteral("FILE"), TrialCommands::tr("プロジェクトファイル"));
    parser.addOption(QCommandLineOption(kSteps, TrialCommands::tr("動かす手数（初めは 1）"),
                                        QStringLiteral("N"), QStringLiteral("1")));
    parser.addOption(QCommandLineOption(
        kSeed, TrialCommands::tr("ランダムの動作の種: 同じ種なら同じ盤面になります"),
        QStringLiteral("S")));
}

int runRun(const QCommandLineParser &parser, Services &services) {
    Console &console = services.console;
    bool ok = false;
    const qint64 steps = parser.value(kSteps).toLongLong(&ok);
    if (!ok || steps < 0) {
        console.error(TrialCommands::tr("-n には 0 以上の整数を指定してください: %1")
                          .arg(parser.value(kSteps)));
        return kUsage;
    }
    // Without a seed, one from the clock: a step reseeds before every draw, and a reseed from
    // a seed is cheap where one from the clock is not, which a million steps would feel.
    quint64 seed = static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) * 1000003u +
                   static_cast<quint64>(QCoreApplication::applicationPid());
    if (parser.isSet(kSeed)) {
        seed = parser.value(kSeed).toULongLong(&ok);
        if (!ok) {
            console.error(TrialCommands::tr("--seed には 0 以上の整数を指定してください: %1")
                              .arg(parser.value(kSeed)));
            return kUsage;
        }
    }
    SeededRandomSource random(seed);
    int status = kSucceeded;
    const std::optional<Project> project = projectArgument(parser, console, status);
    if (!project)
        return status;
    return writeSteps(*project, steps, random, console.out()) ? kSucceeded : kFailed;
}

void describeCycle(QCommandLineParser &parser) {
    parser.addPositionalArgument(QStringLiteral("FILE"), TrialCommands::tr("プロジェクトファイル"));
    parser.addOption(QCommandLineOption(
        kJson, TrialCommands::tr("JSON で書きます: {\"start\": 3, \"period\": 2}、"
                                 "{\"random\": true}、{\"repeats\": false, \"limit\": 10000000}")));
}

int runCycle(const QCommandLineParser &parser, Services &services) {
    Console &console = services.console;
    int status = kSucceeded;
    const std::optional<Project> project = projectArgument(parser, console, status);
    if (!project)
        return status;
    const CycleAnswer answer = CycleSearch::searchAtOnce(*project, kCycleSearchLimit);
    if (!parser.isSet(kJson)) {
        console.line(cycleAnswerText(answer));
        return kSucceeded;
    }
    switch (answer.kind) {
        case CycleAnswer::Kind::Repeats:
            console.line(QStringLiteral("{\"start\": %1, \"period\": %2}")
                             .arg(answer.start)
                             .arg(answer.period));
            break;
        case CycleAnswer::Kind::Random:
            console.line(QStringLiteral("{\"random\": true}"));
            break;
        case CycleAnswer::Kind::NoRepeat:
        case CycleAnswer::Kind::Cancelled:
            console.line(
                QStringLiteral("{\"repeats\": false, \"limit\": %1}").arg(kCycleSearchLimit));
            break;
    }
    return kSucceeded;
}

}  // namespace tavimo::cli
