#pragma once
// Where the editor's random choices come from. Production reseeds from the clock; the command
// line can seed from a number; tests hand in a fixed sequence.

#include <cstdint>
#include <random>

namespace tavimo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts a new sequence, seeded from the clock in production.
    virtual void reseed() = 0;
    // Next value, uniform in [0, 1).
    virtual double next() = 0;
};

// One of n outcomes: the integer part of n * r for the next draw r.
int choose(RandomSource &random, int n);

// Seeds from a number instead of the clock: the same seed gives the same draws, reseeds
// included, so that a run with random actions can be repeated. A reseed is cheap (the step
// reseeds before every draw): the sequence is SplitMix64 from the seed and the reseed's count.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : seed_(seed) {}
    void reseed() override;
    double next() override;

private:
    std::uint64_t seed_;
    std::uint64_t state_ = 0;
    std::uint64_t reseeds_ = 0;
};

// Seeds from the system clock. Two reseeds within the same clock tick still give
// different sequences, since a counter is mixed into every seed.
class ClockRandomSource final : public RandomSource {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine_{};
    std::uint64_t reseeds_ = 0;
};

}  // namespace tavimo
