#pragma once
// What a transfer sends: the editor's content as a list of two-character units, built in one
// go from the state at the click, or the reason why nothing can be sent.

#include <string>
#include <vector>

#include "model/project.h"

namespace tavimo {

inline constexpr int kWireMaxConditions = 9;  // the header carries the count as one digit

// Why nothing can be sent.
enum class Refusal {
    None,
    NoCondition,  // normal mode with no page in use
    HighPages,    // a page above 9 in use: the device takes nine conditions from pages 1..9
};

struct TransferMessage {
    std::vector<std::string> units;   // two characters each, in sending order
    bool closingAck = false;          // one more acknowledgement is awaited after the last unit
    Refusal refusal = Refusal::None;  // when not None, nothing is sent, for this reason

    bool refused() const { return refusal != Refusal::None; }
};

// Pages 1..16 whose action is not "do nothing".
int conditionsInUse(const ConditionSet &conditions);

// The message for the project: in life mode "ff" and the eight row bytes (bottom row first),
// then a closing acknowledgement; in normal mode "0N", the row bytes and three units per
// condition in use, page 9 downward. Refused when no condition is in use or when a page above
// 9 is in use, since the device takes at most nine conditions from pages 1..9.
TransferMessage buildTransfer(const Project &project);

}  // namespace tavimo
