#pragma once
// What a transfer sends: the editor's content as a list of two-character units, built in one
// go from the state at the click, or the reason why nothing can be sent.

#include <string>
#include <vector>

#include "model/project.h"

namespace tavimo {

inline constexpr int kWireMaxConditions = 9;  // the header carries the count as one digit
inline constexpr const char *kNoConditionText = "条件を１つ以上設定してください。";
inline constexpr const char *kHighPagesText =
    "10ページ目以降の条件は機器に送れません。条件は1〜9ページに収めてください。";

struct TransferMessage {
    std::vector<std::string> units;  // two characters each, in sending order
    bool closingAck = false;         // one more acknowledgement is awaited after the last unit
    std::string refusal;             // when not empty, nothing is sent and this tells why

    bool refused() const { return !refusal.empty(); }
};

// Pages 1..16 whose action is not "do nothing".
int conditionsInUse(const ConditionSet &conditions);

// The message for the project: in life mode "ff" and the eight row bytes (bottom row first),
// then a closing acknowledgement; in normal mode "0N", the row bytes and three units per
// condition in use, page 9 downward. Refused when no condition is in use or when a page above
// 9 is in use, since the device takes at most nine conditions from pages 1..9.
TransferMessage buildTransfer(const Project &project);

}  // namespace tavimo
