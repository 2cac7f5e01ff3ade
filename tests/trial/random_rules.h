#pragma once
// Random boards and rule sets for the tests that compare two ways of working out a step, and a
// seeded random source that logs its calls.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "model/conditions.h"
#include "model/random_source.h"
#include "trial/bit_board.h"

namespace tavimo::test {

// A random source with a fixed sequence from a seed, which logs its calls ('r' reseed, 'd'
// draw) so that two users can be compared call by call.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseed() override { log += 'r'; }
    double next() override {
        log += 'd';
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    std::string log;

private:
    std::mt19937_64 engine_;
};

// A random rule set: each slot 1..16 in use or not, with every action, and patterns that lean
// towards any so that pages match now and then.
inline ConditionSet randomConditions(std::mt19937_64 &random) {
    ConditionSet conditions = ConditionSet::blank();
    std::uniform_int_distribution<int> action(0, kActionCount + 2);  // do nothing more often
    std::uniform_int_distribution<int> cell(0, 9);
    for (int slot = 1; slot <= kLastPage; ++slot) {
        conditions.actions[slot] = static_cast<Action>(std::min(action(random), kActionCount - 1));
        for (int k = 0; k < kPatternCells; ++k) {
            const int pick = cell(random);
            conditions.patterns[slot].at(k) = pick == 0   ? kPatternOff
                                              : pick == 1 ? kPatternOn
                                                          : kPatternAny;
        }
    }
    return conditions;
}

// A random board, sparse or dense.
inline BitBoard randomBoard(std::mt19937_64 &random) {
    BitBoard bits = random();
    switch (random() % 3) {
        case 0:
            return bits & random();  // sparse
        case 1:
            return bits | random();  // dense
        default:
            return bits;
    }
}

}  // namespace tavimo::test
