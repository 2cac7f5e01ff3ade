#include "trial/condition_check.h"

#include <algorithm>
#include <bit>

namespace tavimo {

namespace {

constexpr int kCentre = 4;

// The outcomes of all 512 neighbourhoods: value holds those that end on, drawn those whose value
// a draw decides (their value bit is 0).
struct NeighbourhoodOutcomes {
    NeighbourhoodSet value{};
    NeighbourhoodSet drawn{};
    friend bool operator==(const NeighbourhoodOutcomes &, const NeighbourhoodOutcomes &) = default;
};

bool inUse(const ConditionSet &conditions, int slot) {
    return conditions.actions[slot] != Action::Nothing;
}

std::uint32_t slotBit(int slot) {
    return std::uint32_t{1} << slot;
}

int countOf(const NeighbourhoodSet &set) {
    int count = 0;
    for (const std::uint64_t word : set)
        count += std::popcount(word);
    return count;
}

bool isEmpty(const NeighbourhoodSet &set) {
    return countOf(set) == 0;
}

// The outcomes after one page with action on the neighbourhoods of match: ON and OFF decide
// them, random leaves them drawn, invert flips those not drawn.
void apply(Action action, const NeighbourhoodSet &match, NeighbourhoodOutcomes &outcomes) {
    for (std::size_t w = 0; w < match.size(); ++w) {
        std::uint64_t &value = outcomes.value[w];
        std::uint64_t &drawn = outcomes.drawn[w];
        const std::uint64_t m = match[w];
        switch (action) {
            case Action::On:
                value |= m;
                drawn &= ~m;
                break;
            case Action::Off:
                value &= ~m;
                drawn &= ~m;
                break;
            case Action::Invert:
                value ^= m & ~drawn;
                break;
            case Action::Random:
                value &= ~m;
                drawn |= m;
                break;
            case Action::Nothing:
                break;
        }
    }
}

using PageMatches = std::array<NeighbourhoodSet, kPageSlots>;

// The neighbourhoods that each page in use matches; none for the others.
PageMatches matchesOfPages(const ConditionSet &conditions) {
    PageMatches matches{};
    for (int slot = 1; slot <= kLastPage; ++slot)
        if (inUse(conditions, slot))
            matches[slot] = matchingNeighbourhoods(conditions.patterns[slot]);
    return matches;
}

// The outcomes of the pages in use but those of leftOut, which match the sets of matches.
NeighbourhoodOutcomes outcomesOf(const ConditionSet &conditions, const PageMatches &matches,
                                 std::uint32_t leftOut) {
    NeighbourhoodOutcomes outcomes;
    for (unsigned i = 0; i < kNeighbourhoods; ++i)  // each cell starts as it is
        if ((i >> kCentre) & 1U)
            outcomes.value[i / 64] |= std::uint64_t{1} << (i % 64);
    for (int slot = 1; slot <= kLastPage; ++slot)
        if (inUse(conditions, slot) && (leftOut & slotBit(slot)) == 0)
            apply(conditions.actions[slot], matches[slot], outcomes);
    return outcomes;
}

// Whether leaving out the slots of leftOut keeps every outcome, all.
bool changesNothing(const ConditionSet &conditions, const PageMatches &matches,
                    std::uint32_t leftOut, const NeighbourhoodOutcomes &all) {
    return outcomesOf(conditions, matches, leftOut) == all;
}

// Each page in use with the nearest earlier page of the same pattern and action, not invert.
void findSame(const ConditionSet &conditions, std::vector<ConditionFinding> &findings) {
    for (int later = 2; later <= kLastPage; ++later) {
        const Action action = conditions.actions[later];
        if (action == Action::Nothing || action == Action::Invert)
            continue;
        for (int earlier = later - 1; earlier >= 1; --earlier)
            if (conditions.actions[earlier] == action &&
                conditions.patterns[earlier] == conditions.patterns[later]) {
                findings.push_back({ConditionFinding::Kind::Same, earlier, later});
                break;
            }
    }
}

// Invert pages in pairs, in page order: each with the first later one not yet paired that
// matches the same neighbourhoods, when leaving out both keeps every outcome. Pages that can be
// left out alone are told as such and not paired.
void findCancelling(const ConditionSet &conditions, const PageMatches &matches,
                    std::uint32_t noEffect, const NeighbourhoodOutcomes &all,
                    std::vector<ConditionFinding> &findings) {
    std::uint32_t paired = noEffect;
    const auto candidate = [&](int slot) {
        return conditions.actions[slot] == Action::Invert && (paired & slotBit(slot)) == 0 &&
               !isEmpty(matches[slot]);
    };
    for (int first = 1; first <= kLastPage; ++first) {
        if (!candidate(first))
            continue;
        for (int second = first + 1; second <= kLastPage; ++second) {
            if (!candidate(second) || matches[second] != matches[first])
                continue;
            const std::uint32_t pair = slotBit(first) | slotBit(second);
            if (changesNothing(conditions, matches, pair, all)) {
                findings.push_back({ConditionFinding::Kind::Cancel, first, second});
                paired |= pair;
                break;
            }
        }
    }
}

}  // namespace

NeighbourhoodSet matchingNeighbourhoods(const Pattern &pattern) {
    unsigned on = 0;
    unsigned off = 0;
    for (int k = 0; k < kPatternCells; ++k) {
        const Value cell = pattern.at(k);
        if (cell == kPatternOn)
            on |= 1U << k;
        else if (cell == kPatternOff)
            off |= 1U << k;
        else if (cell != kPatternAny)
            return {};  // a value no cell of 0 and 1 can equal
    }
    NeighbourhoodSet set{};
    for (unsigned i = 0; i < kNeighbourhoods; ++i)
        if ((i & on) == on && (i & off) == 0)
            set[i / 64] |= std::uint64_t{1} << (i % 64);
    return set;
}

ConditionCheck checkConditions(const ConditionSet &conditions) {
    ConditionCheck check;
    const PageMatches matches = matchesOfPages(conditions);
    NeighbourhoodSet anyPage{};
    for (int slot = 1; slot <= kLastPage; ++slot) {
        if (!inUse(conditions, slot))
            continue;
        check.pages.push_back({slot, countOf(matches[slot])});
        for (std::size_t w = 0; w < anyPage.size(); ++w)
            anyPage[w] |= matches[slot][w];
    }
    check.unmatched = kNeighbourhoods - countOf(anyPage);

    const NeighbourhoodOutcomes all = outcomesOf(conditions, matches, 0);
    std::uint32_t noEffect = 0;
    for (int slot = 1; slot <= kLastPage; ++slot)
        if (inUse(conditions, slot) && changesNothing(conditions, matches, slotBit(slot), all)) {
            check.findings.push_back({ConditionFinding::Kind::NoEffect, slot, 0});
            noEffect |= slotBit(slot);
        }
    findSame(conditions, check.findings);
    findCancelling(conditions, matches, noEffect, all, check.findings);
    std::stable_sort(check.findings.begin(), check.findings.end(),
                     [](const ConditionFinding &a, const ConditionFinding &b) {
                         return a.page != b.page ? a.page < b.page : a.kind < b.kind;
                     });
    return check;
}

}  // namespace tavimo
