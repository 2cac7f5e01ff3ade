#include "trial/cycle_search.h"

#include <QDeadlineTimer>

#include "trial/cycle_finder.h"
#include "trial/rules.h"
#include "trial/step_engine.h"

namespace tavimo {

namespace {

// A random source for rules that never draw; a draw would be a fault of the caller.
class NoRandom final : public RandomSource {
public:
    void reseed() override {}
    double next() override { return 0.0; }
};

// A hash of a board of any values: its 64 cells, row by row, folded into one word.
struct BoardHash {
    std::size_t operator()(const Board &board) const {
        std::uint64_t h = 0;
        for (int n = 0; n < kBoardCells; ++n)
            h = (h ^ static_cast<std::uint16_t>(board.at(n))) * 0x100000001b3ULL;
        return static_cast<std::size_t>(h);
    }
};

template <typename State, typename Step, typename Hash>
class FinderRun final : public CycleSearch::Run {
public:
    FinderRun(State start, Step step, std::int64_t limit)
        : finder_(start, std::move(step), limit) {}

    bool advance(std::int64_t budget) override { return finder_.advance(budget); }
    CycleAnswer answer() const override {
        if (!finder_.found())
            return {CycleAnswer::Kind::NoRepeat, 0, 0};
        return {CycleAnswer::Kind::Repeats, finder_.start(), finder_.period()};
    }

private:
    CycleFinder<State, Step, Hash> finder_;
};

template <typename State, typename Step, typename Hash = std::hash<State>>
std::unique_ptr<CycleSearch::Run> makeRun(State start, Step step, std::int64_t limit) {
    return std::make_unique<FinderRun<State, Step, Hash>>(start, std::move(step), limit);
}

// The search for project: on 64-bit boards through the step engine, or, for a board holding
// values other than 0 and 1, cell by cell. Nothing when the rules draw at random.
std::unique_ptr<CycleSearch::Run> searchFor(const Project &project, std::int64_t limit) {
    const StepEngine engine(project.mode, project.conditions);
    if (engine.drawsAtRandom())
        return nullptr;
    if (const std::optional<BitBoard> bits = toBits(project.board)) {
        const auto step = [engine](BitBoard board) {
            NoRandom none;
            return engine.step(board, none);
        };
        return makeRun(*bits, step, limit);
    }
    const auto step = [mode = project.mode, conditions = project.conditions](const Board &board) {
        NoRandom none;
        return stepCellByCell(board, mode, conditions, none);
    };
    return makeRun<Board, decltype(step), BoardHash>(project.board, step, limit);
}

}  // namespace

CycleSearch::CycleSearch(std::int64_t limit, std::chrono::milliseconds sliceTime,
                         std::int64_t stepsPerLook, QObject *parent)
    : QObject(parent), limit_(limit), sliceTime_(sliceTime), stepsPerLook_(stepsPerLook) {
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &CycleSearch::advanceSlice);
}

CycleSearch::~CycleSearch() = default;

void CycleSearch::start(const Project &project) {
    cancel();
    run_ = searchFor(project, limit_);
    if (!run_) {  // known at once
        emit finished({CycleAnswer::Kind::Random, 0, 0});
        return;
    }
    slice_.start();
    emit runningChanged(true);
}

void CycleSearch::cancel() {
    if (isRunning())
        end({CycleAnswer::Kind::Cancelled, 0, 0});
}

bool CycleSearch::isRunning() const {
    return run_ != nullptr;
}

CycleAnswer CycleSearch::searchAtOnce(const Project &project, std::int64_t limit) {
    const std::unique_ptr<Run> run = searchFor(project, limit);
    if (!run)
        return {CycleAnswer::Kind::Random, 0, 0};
    while (!run->advance(limit))
        ;
    return run->answer();
}

void CycleSearch::advanceSlice() {
    const QDeadlineTimer sliceEnds(sliceTime_);
    do {
        if (!run_)
            return;
        if (run_->advance(stepsPerLook_))
            return end(run_->answer());
    } while (!sliceEnds.hasExpired());
}

void CycleSearch::end(const CycleAnswer &answer) {
    slice_.stop();
    run_.reset();
    emit runningChanged(false);
    emit finished(answer);
}

}  // namespace tavimo
