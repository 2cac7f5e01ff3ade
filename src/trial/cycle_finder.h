#pragma once
// Where a sequence of boards starts to repeat, and how long its loop is: Brent's cycle
// detection, resumable, so that a long search can go in slices.
//
// It assumes that the step is a pure function of the state: the same state always gives the
// same next state (a step that draws at random breaks this, and the search must not be run on
// it), and that states compare with ==. From the start state x0, the states x1 = step(x0), ...
// then run into a loop: there are S >= 0 and P >= 1 with x(i + P) = x(i) for every i >= S,
// S and P the smallest such. Memory is constant whatever S and P: three states and counters.

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tavimo {

template <typename State, typename Step>
class CycleFinder {
public:
    // Searches from start for a repeat among the states x0 .. x(limit).
    CycleFinder(State start, Step step, std::int64_t limit)
        : start_(start), step_(std::move(step)), limit_(limit), tortoise_(start) {
        hare_ = step_(start);
        ++steps_;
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
    enum class Phase { Period, Lead, Start, Done };

    // Brent's first phase meets the loop at hare position 2^j - 1 + P, for the smallest power
    // of two 2^j >= max(S + 1, P); that is below 3 (S + P). So when no meeting happens within
    // 3 * limit steps, S + P exceeds the limit.
    void advanceOnce() {
        switch (phase_) {
            case Phase::Period:
                if (tortoise_ == hare_) {
                    startLead();
                    return;
                }
                if (steps_ > 3 * limit_ + 3)
                    return finish(false);
                if (power_ == period_) {
                    tortoise_ = hare_;
                    power_ *= 2;
                    period_ = 0;
                }
                hare_ = next(hare_);
                ++period_;
                return;
            case Phase::Lead:  // the hare goes P steps ahead of the tortoise, both from x0
                if (leadLeft_-- > 0) {
                    hare_ = next(hare_);
                    return;
                }
                phase_ = Phase::Start;
                return;
            case Phase::Start:  // both walk until they meet: at x(S)
                if (tortoise_ == hare_)
                    return finish(lead_ + period_ <= limit_);
                if (lead_ + period_ > limit_)
                    return finish(false);
                tortoise_ = next(tortoise_);
                hare_ = next(hare_);
                ++lead_;
                return;
            case Phase::Done:
                return;
        }
    }

    void startLead() {
        if (period_ > limit_)
            return finish(false);
        tortoise_ = start_;
        hare_ = start_;
        leadLeft_ = period_;
        lead_ = 0;
        phase_ = Phase::Lead;
    }

    void finish(bool found) {
        found_ = found;
        phase_ = Phase::Done;
    }

    State next(const State &state) {
        ++steps_;
        return step_(state);
    }

    State start_;
    Step step_;
    std::int64_t limit_;
    State tortoise_;
    State hare_{};
    Phase phase_ = Phase::Period;
    std::int64_t power_ = 1;
    std::int64_t period_ = 1;
    std::int64_t leadLeft_ = 0;
    std::int64_t lead_ = 0;
    std::int64_t steps_ = 0;
    bool found_ = false;
};

}  // namespace tavimo
