#pragma once
// A random source for tests: hands out a fixed list of draws in order and counts reseeds.

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "model/random_source.h"

namespace tavimo::test {

class FixedRandom final : public RandomSource {
public:
    FixedRandom(std::initializer_list<double> draws) : draws_(draws) {}
    explicit FixedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}

    void reseed() override { ++reseeds; }
    double next() override {
        if (drawn >= draws_.size())
            throw std::logic_error("FixedRandom: more draws than the test planned");
        return draws_[drawn++];
    }

    std::size_t drawn = 0;    // draws handed out so far
    std::size_t reseeds = 0;  // calls of reseed()

private:
    std::vector<double> draws_;
};

}  // namespace tavimo::test
