#pragma once
// What a read-in takes from the device: the reply layout (a character not read, "ff" or a
// count, eight column bytes, then the condition records), its strict decoder, and the state
// changes that make the content the editor's.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "link/wire_format.h"
#include "model/editable_state.h"

namespace tavimo {

inline constexpr std::size_t kReplyHeadLength = 3;  // enough to know how long the reply is
inline constexpr std::size_t kReplyBoardEnd = 19;   // the reply without records

// The device's content as a reply carries it.
struct DeviceContent {
    Mode mode = Mode::Normal;
    Board board{};
    std::vector<WireCondition> records;  // normal reply only: record 1 first
    friend bool operator==(const DeviceContent &, const DeviceContent &) = default;
};

// The length of the whole reply judged from its first three characters: 19 after "ff", else
// 19 + 6N for the count N at the third; nullopt when that is no decimal digit.
std::optional<std::size_t> expectedReplyLength(std::string_view replyHead);

// The content of a whole reply; nullopt when it is shorter than its layout, its count is no
// decimal digit, or a column byte or record breaks the layout. Characters past the layout are
// ignored.
std::optional<DeviceContent> decodeReply(std::string_view reply);

// The read-in's changes to the state. Life reply: life mode and the board; pages stay. Normal
// reply: the whole content is the device's: normal mode, page count N, every page 1..16
// cleared, the board, record j on page N - j + 1, page 1 shown. Both make the board the restore
// point, with no step counted from it, and leave whether it is held as it was. The content holds at
// most nine records, as decodeReply gives it.
void applyDeviceContent(EditableState &state, const DeviceContent &content);

}  // namespace tavimo
