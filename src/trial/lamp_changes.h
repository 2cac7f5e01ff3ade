#pragma once
// What a step did to the lamps: those it switched on and those it switched off. A lamp is on
// when its cell holds anything but 0.

#include <bit>

#include "model/board.h"
#include "trial/bit_board.h"

namespace tavimo {

struct LampChanges {
    BitBoard turnedOn = 0;   // off before, on after: bit n for cell n
    BitBoard turnedOff = 0;  // on before, off after

    int turnedOnCount() const { return std::popcount(turnedOn); }
    int turnedOffCount() const { return std::popcount(turnedOff); }
    friend bool operator==(const LampChanges &, const LampChanges &) = default;
};

// The lamps that are on: bit n for cell n.
BitBoard litLamps(const Board &board);
// The lamps switched on and off from board before to board after.
LampChanges lampChanges(const Board &before, const Board &after);

}  // namespace tavimo
