#pragma once
// The device's side of the link, for the virtual device and for tests: what the device keeps
// of a whole transfer, and the reply it gives to the request "00".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace tavimo {

// The content the device holds.
struct DeviceMemory {
    Mode mode = Mode::Normal;
    Board board{};                     // cells 0 or 1
    std::vector<std::string> records;  // six characters each, in the order received
};

// The units of a whole transfer that opens with this header unit: 9 after "ff", 9 + 3N after
// "0N" with N = 1..9; 0 for any other unit.
int transferUnits(std::string_view header);

// What a whole transfer (its units in the order received) leaves in the device; nullopt when
// the count of units does not fit the header or a row byte is not two lowercase hex digits.
std::optional<DeviceMemory> receiveTransfer(const std::vector<std::string> &units);

// The reply to "00": "0", then "ff" or "0N", the eight column bytes, the records as received.
std::string readInReply(const DeviceMemory &memory);

}  // namespace tavimo
