#include "model/random_source.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tavimo {

int choose(RandomSource &random, int n) {
    const int outcome = static_cast<int>(n * random.next());
    return std::clamp(outcome, 0, n - 1);
}

void ClockRandomSource::reseed() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ++reseeds_;
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(reseeds_)};
    engine_.seed(seed);
}

double ClockRandomSource::next() {
    // The top 53 bits as a fraction: exactly uniform in [0, 1), never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void SeededRandomSource::reseed() {
    ++reseeds_;
    state_ = seed_ ^ (reseeds_ * 0xd1b54a32d192ed03ULL);
}

double SeededRandomSource::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace tavimo
