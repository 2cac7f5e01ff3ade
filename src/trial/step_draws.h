#pragma once
// What the random pages of one step drew. The source is reseeded before every draw, so a step's
// draws cannot be made again: a step that is asked to keeps them here, and the explanation of
// that step (trial/step_explanation.h) says from them what was drawn.

#include <array>

#include "model/conditions.h"
#include "trial/bit_board.h"

namespace tavimo {

// For page slot p: bit n of drawnFor[p] is set when page p drew a bit for cell n, and bit n of
// drawnOne[p] when that bit was 1. Slots that drew nothing hold 0 in both.
struct StepDraws {
    std::array<BitBoard, kPageSlots> drawnFor{};
    std::array<BitBoard, kPageSlots> drawnOne{};

    // Keeps the bit that page slot drew for cell n.
    void record(int slot, int n, bool one) {
        drawnFor[slot] |= BitBoard{1} << n;
        drawnOne[slot] |= BitBoard{one ? 1U : 0U} << n;
    }
    // Whether any page drew at all: a step that drew may turn out otherwise next time.
    bool any() const {
        for (const BitBoard cells : drawnFor)
            if (cells != 0)
                return true;
        return false;
    }
    friend bool operator==(const StepDraws &, const StepDraws &) = default;
};

}  // namespace tavimo
