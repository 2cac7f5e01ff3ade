#pragma once
// The device's protocol, apart from any port: it takes the received characters one at a time
// and says what to answer. One acknowledgement per received pair (and a closing one after a
// life-game transfer); the request "00" is answered with the content kept from the last whole
// transfer, an empty normal content (no conditions, board off) before the first one.

#include <string>
#include <vector>

#include "link/device_memory.h"

namespace tavimo::device {

inline constexpr char kAcknowledgement = 'k';

struct Answer {
    enum class Kind { Acknowledgement, ClosingAcknowledgement, Reply };
    Kind kind = Kind::Acknowledgement;
    std::string text;
};

class DeviceSession {
public:
    // Takes one received character; the answers it calls for, in sending order.
    std::vector<Answer> receive(char c);
    // Forgets a pair or a transfer left half-received (the editor gave up on it); the
    // content kept stays.
    void reset();
    // The content kept from the last whole transfer.
    const DeviceMemory &memory() const { return memory_; }

private:
    std::vector<Answer> receivePair(const std::string &pair);

    std::string half_;                // the first character of a pair
    std::vector<std::string> units_;  // the transfer under way
    int expectedUnits_ = 0;           // 0 while no transfer is under way
    DeviceMemory memory_{};
};

}  // namespace tavimo::device
