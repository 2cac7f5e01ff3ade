#pragma once
// The check of a condition set. A cell's next value depends only on its 3 x 3 neighbourhood and
// the pages in use (slots 1..16 whose action is not "do nothing"), so the check is exact over
// the 512 neighbourhoods of cells of 0 and 1. A neighbourhood's outcome is 0, 1, or "drawn at
// random" (a random page decides it, and an invert after one leaves it drawn).

#include <array>
#include <cstdint>
#include <vector>

#include "model/conditions.h"

namespace tavimo {

inline constexpr int kNeighbourhoods = 512;

// A set of neighbourhoods: bit i for neighbourhood i, whose pattern cell k is on when bit k of i
// is set (k = 3r + c, 4 the centre).
using NeighbourhoodSet = std::array<std::uint64_t, kNeighbourhoods / 64>;

// A finding of the check, naming its pages.
struct ConditionFinding {
    enum class Kind {
        NoEffect,  // removing page changes the outcome of no neighbourhood
        Same,      // page and other (later) have the same pattern and the same action, not invert
        Cancel,    // page and other (later) invert exactly the same neighbourhoods, and removing
                   // both changes no outcome
    };
    Kind kind = Kind::NoEffect;
    int page = 0;
    int other = 0;  // Same and Cancel only
    friend bool operator==(const ConditionFinding &, const ConditionFinding &) = default;
};

struct ConditionCheck {
    // A page in use and how many of the 512 neighbourhoods its pattern matches.
    struct PageCount {
        int page = 0;
        int matches = 0;
        friend bool operator==(const PageCount &, const PageCount &) = default;
    };
    std::vector<PageCount> pages;            // in the order the rule applies them
    std::vector<ConditionFinding> findings;  // by page, then by kind
    int unmatched = 0;  // neighbourhoods that no page in use matches: they stay as they are
};

// The check of conditions.
ConditionCheck checkConditions(const ConditionSet &conditions);

// The neighbourhoods that pattern matches; none when it holds a value other than 0, 1 and any.
NeighbourhoodSet matchingNeighbourhoods(const Pattern &pattern);

}  // namespace tavimo
