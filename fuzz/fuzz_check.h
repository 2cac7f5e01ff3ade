#pragma once
// Invariants of a fuzz target: a broken one stops the run, and libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace tavimo::fuzz {

// Stops the run with the invariant's description when it does not hold.
inline void require(bool holds, const char *invariant) {
    if (!holds) {
        std::fprintf(stderr, "broken invariant: %s\n", invariant);
        std::abort();
    }
}

}  // namespace tavimo::fuzz
