#pragma once
// The search for the loop that the boards of the trial run settle into, from the current board
// and rules, without touching the project. It runs in slices between the window's events, so
// the window never freezes, and can be cancelled at any time.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>

#include "model/project.h"

namespace tavimo {

// How far a search looks: a repeat must show within this many steps.
inline constexpr std::int64_t kCycleSearchLimit = 10'000'000;

// What a search found.
struct CycleAnswer {
    enum class Kind {
        Repeats,    // from step `start` on, the boards repeat every `period` steps
        Random,     // a page in use acts at random: the boards follow no fixed sequence
        NoRepeat,   // no board repeats within the limit
        Cancelled,  // the search was stopped before it knew
    };
    Kind kind = Kind::Cancelled;
    std::int64_t start = 0;
    std::int64_t period = 0;
};

class CycleSearch final : public QObject {
    Q_OBJECT

public:
    // Searches up to limit steps, for about sliceTime between two looks at the window's events,
    // and looks at the clock every stepsPerLook steps. A slice is cut by time, not by steps,
    // since a step cell by cell takes some hundred times longer than one on a 64-bit board.
    explicit CycleSearch(std::int64_t limit = kCycleSearchLimit,
                         std::chrono::milliseconds sliceTime = std::chrono::milliseconds(15),
                         std::int64_t stepsPerLook = 1024, QObject *parent = nullptr);
    ~CycleSearch() override;

    // Starts a search from the project's board and rules, cancelling one under way.
    void start(const Project &project);
    // Stops a search under way; it ends with a Cancelled answer. Nothing when none runs.
    void cancel();
    bool isRunning() const;

    // The answer for project, searched to the end at once, for tests and benchmarks.
    static CycleAnswer searchAtOnce(const Project &project, std::int64_t limit);

    // A search in progress, of whatever kind of board.
    class Run {
    public:
        virtual ~Run() = default;
        // Makes up to budget steps; true once the answer is known.
        virtual bool advance(std::int64_t budget) = 0;
        virtual CycleAnswer answer() const = 0;
    };

signals:
    void runningChanged(bool running);
    // The search ended, with its answer.
    void finished(const tavimo::CycleAnswer &answer);

private:
    void advanceSlice();
    void end(const CycleAnswer &answer);

    std::int64_t limit_;
    std::chrono::milliseconds sliceTime_;
    std::int64_t stepsPerLook_;
    std::unique_ptr<Run> run_;
    QTimer slice_;
};

}  // namespace tavimo
