#pragma once
// The timing of a 9600-baud line, 8N1: a character takes ten bits, about 1.04 ms, to cross,
// one after the other in each direction. The device takes a character only once it would have
// crossed, and sends one only when it would have reached the other end.

#include <algorithm>
#include <chrono>

namespace tavimo::device {

class WirePace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kCharacterTime{1'041'667};

    // A character seen on the line at `seen` has crossed at the time returned.
    Clock::time_point received(Clock::time_point seen) {
        inbound_ = std::max(inbound_, seen) + kCharacterTime;
        return inbound_;
    }
    // A character ready to go at `ready` reaches the other end at the time returned.
    Clock::time_point sent(Clock::time_point ready) {
        outbound_ = std::max(outbound_, ready) + kCharacterTime;
        return outbound_;
    }

private:
    Clock::time_point inbound_{};
    Clock::time_point outbound_{};
};

}  // namespace tavimo::device
