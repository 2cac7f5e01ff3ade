#pragma once
// Where a sequence of states starts to repeat, and how long its loop is; resumable, so that a
// long search can go in slices.
//
// It assumes that the step is a pure function of the state: the same state always gives the
// same next state (a step that draws at random breaks this, and the search must not be run on
// it), that states compare with ==, and that equal states hash alike. From the start state x0,
// the states x1 = step(x0), ... then run into a loop: there are S >= 0 and P >= 1 with
// x(i + P) = x(i) for every i >= S, S and P the smallest such.
//
// The walk keeps every K-th state as a checkpoint, K a power of two chosen from the limit so
// that at most some four thousand are kept, and looks each new state up among them. The first
// state found there closes the loop: x(t) = x(c) gives P = t - c, after at most S + P + K steps.
// S then follows by halving among the checkpoints, at K steps or fewer a trial, and a walk of
// at most K steps from the last checkpoint before the loop. A search of limit L thus costs
// about min(S + P, L) + K steps and memory for a fixed number of states, whatever S and P.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tavimo {

template <typename State, typename Step, typename Hash = std::hash<State>>
class CycleFinder {
public:
    // Searches from start for a repeat among the states x0 .. x(limit).
    CycleFinder(State start, Step step, std::int64_t limit, Hash hash = Hash())
        : step_(std::move(step)), hash_(std::move(hash)), limit_(limit), current_(start) {
        while (limit_ / spacing_ >= kMostCheckpoints)
            spacing_ *= 2;
        const auto most = static_cast<std::size_t>(limit_ / spacing_ + 3);
        slots_.assign(std::bit_ceil(2 * most), kEmpty);
        slotShift_ = 64 - std::countr_zero(slots_.size());
        checkpoints_.reserve(most);
        keep(current_);
    }

    // Makes at most about budget steps more; true once the answer is known.
    bool advance(std::int64_t budget) {
        for (std::int64_t made = 0; phase_ != Phase::Done && made < budget; ++made)
            advanceOnce();
        return phase_ == Phase::Done;
    }

    // Known once advance has returned true. found(): x(S + P) = x(S) with S + P <= limit;
    // start() is S and period() is P. Otherwise no state repeats within the limit.
    bool found() const { return found_; }
    std::int64_t start() const { return lead_; }
    std::int64_t period() const { return period_; }
    // Steps computed so far.
    std::int64_t steps() const { return steps_; }

private:
    enum class Phase { Walk, Halve, Close, Done };
    static constexpr std::int64_t kMostCheckpoints = 4096;
    static constexpr std::int32_t kEmpty = -1;

    void advanceOnce() {
        switch (phase_) {
            case Phase::Walk:
                return walk();
            case Phase::Halve:
                return halve();
            case Phase::Close:
                return close();
            case Phase::Done:
                return;
        }
    }

    // One state further, looked up among the checkpoints. When S + P <= limit, the first
    // checkpoint at or after S is met again P steps later, at most at limit + K - 1.
    void walk() {
        current_ = next(current_);
        ++position_;
        const std::int32_t seen = find(current_);
        if (seen != kEmpty) {
            period_ = position_ - seen * spacing_;
            if (period_ > limit_)
                return finish(false);
            if (position_ % spacing_ == 0)
                checkpoints_.push_back(current_);  // for trials that end here
            low_ = 0;
            high_ = seen;
            return startTrial();
        }
        if (position_ % spacing_ == 0)
            keep(current_);
        if (position_ >= limit_ + spacing_ - 1)
            finish(false);
    }

    // Halving: the first checkpoint in the loop lies among low_ .. high_ (high_ is in it);
    // checkpoint i is in the loop when x(iK) = x(iK + P).
    void startTrial() {
        if (low_ == high_)
            return startClosing();
        trial_ = (low_ + high_) / 2;
        startProbe(trial_);
    }

    void halve() {
        if (!probeArrived())
            return;
        if (probe_ == checkpoints_[trial_])
            high_ = trial_;
        else
            low_ = trial_ + 1;
        startTrial();
    }

    // S lies in (iK - K, iK] for the first checkpoint i in the loop: walk x(iK - K) and
    // x(iK - K + P) together until they meet.
    void startClosing() {
        if (low_ == 0) {
            lead_ = 0;
            return finish(period_ <= limit_);
        }
        lead_ = (low_ - 1) * spacing_;
        behind_ = checkpoints_[low_ - 1];
        startProbe(low_ - 1);
        phase_ = Phase::Close;
    }

    void close() {
        if (!probeArrived())
            return;
        if (behind_ == probe_)
            return finish(lead_ + period_ <= limit_);
        behind_ = next(behind_);
        probe_ = next(probe_);
        ++lead_;
    }

    // probe_ set out towards x(iK + P): from the checkpoint below it, P mod K steps to go.
    void startProbe(std::int64_t i) {
        probe_ = checkpoints_[i + period_ / spacing_];
        probeLeft_ = period_ % spacing_;
        phase_ = Phase::Halve;
    }

    // One step of the probe; true once it has arrived, without a step.
    bool probeArrived() {
        if (probeLeft_ == 0)
            return true;
        probe_ = next(probe_);
        --probeLeft_;
        return false;
    }

    void finish(bool found) {
        found_ = found;
        phase_ = Phase::Done;
    }

    State next(const State &state) {
        ++steps_;
        return step_(state);
    }

    // The checkpoint table: open addressing on the hash's Fibonacci mix, holding the
    // checkpoints' numbers.
    std::size_t slotOf(const State &state) const {
        const auto h = static_cast<std::uint64_t>(hash_(state));
        return static_cast<std::size_t>((h * 0x9e3779b97f4a7c15ULL) >> slotShift_);
    }

    std::int32_t find(const State &state) const {
        for (std::size_t slot = slotOf(state);; slot = (slot + 1) & (slots_.size() - 1)) {
            const std::int32_t i = slots_[slot];
            if (i == kEmpty || checkpoints_[i] == state)
                return i;
        }
    }

    void keep(const State &state) {
        std::size_t slot = slotOf(state);
        while (slots_[slot] != kEmpty)
            slot = (slot + 1) & (slots_.size() - 1);
        slots_[slot] = static_cast<std::int32_t>(checkpoints_.size());
        checkpoints_.push_back(state);
    }

    Step step_;
    Hash hash_;
    std::int64_t limit_;
    std::int64_t spacing_ = 1;  // K
    std::vector<State> checkpoints_;
    std::vector<std::int32_t> slots_;
    int slotShift_ = 0;

    Phase phase_ = Phase::Walk;
    State current_;  // x(position_) while walking
    std::int64_t position_ = 0;
    std::int64_t low_ = 0;
    std::int64_t high_ = 0;
    std::int64_t trial_ = 0;
    State probe_{};
    std::int64_t probeLeft_ = 0;
    State behind_{};
    std::int64_t lead_ = 0;
    std::int64_t period_ = 0;
    std::int64_t steps_ = 0;
    bool found_ = false;
};

}  // namespace tavimo
