// Fuzz target of the decoder of the device's read-in reply. For every input:
// - a reply is refused or taken whatever follows the length its head announces;
// - an accepted reply is within every limit (cells 0 or 1, at most nine records whose pattern
//   cells are off, on or any and whose actions can be sent), it re-encodes to the same characters
//   wherever the layout reads one, and applying it gives an editor state within those limits.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "link/device_memory.h"
#include "link/read_in_reply.h"

using namespace tavimo;
using tavimo::fuzz::require;

namespace {

bool isPatternCell(Value value) {
    return value == kPatternOff || value == kPatternOn || value == kPatternAny;
}

bool isCell(Value value) {
    return value == 0 || value == 1;
}

void checkLimits(const DeviceContent &content) {
    for (int n = 0; n < kBoardCells; ++n)
        require(isCell(content.board.at(n)), "a board cell read is 0 or 1");
    require(content.mode == Mode::Normal || content.records.empty(), "a life reply has no records");
    require(content.records.size() <= std::size_t(kEditorPages), "at most nine records");
    for (const WireCondition &record : content.records) {
        for (int k = 0; k < kPatternCells; ++k)
            require(isPatternCell(record.pattern.at(k)), "a pattern cell is off, on or any");
        require(record.action != Action::Nothing && static_cast<int>(record.action) >= 0 &&
                    static_cast<int>(record.action) < kActionCount,
                "a record's action is one that can be sent");
    }
}

// Whether the layout reads the character at index (from 0) of a reply in the mode given.
bool isRead(std::size_t index, Mode mode) {
    if (index == 0)
        return false;  // the first character is never read
    if (index < kReplyHeadLength)
        return mode == Mode::Life || index == 2;  // "ff", or the count after an unread one
    if (index < kReplyBoardEnd)
        return true;
    return (index - kReplyBoardEnd) % kRecordLength != kRecordLength - 1;  // the sixth is unread
}

void checkReencoding(const DeviceContent &content, std::string_view reply, std::size_t length) {
    DeviceMemory memory;
    memory.mode = content.mode;
    memory.board = content.board;
    for (const WireCondition &record : content.records)
        memory.records.push_back(conditionRecord(record.pattern, record.action));
    const std::string again = readInReply(memory);
    require(again.size() == length, "the re-encoded reply has the length of the layout");
    for (std::size_t i = 0; i < length; ++i)
        if (isRead(i, content.mode))
            require(again[i] == reply[i], "the reply re-encodes to the same characters");
}

void checkApplied(const DeviceContent &content) {
    EditableState state;
    state.project.pageCount = kLastPage;  // a state the reply must replace
    state.project.conditions.actions.fill(Action::Invert);
    state.pageShown = 5;
    applyDeviceContent(state, content);
    const Project &project = state.project;
    require(project.mode == content.mode && project.board == content.board,
            "the mode and the board are the reply's");
    require(state.trialRun.restorePoint == content.board, "the board read is the restore point");
    if (content.mode == Mode::Life)
        return;
    const auto count = static_cast<int>(content.records.size());
    require(project.pageCount == count && state.pageShown == 1, "the pages read are in use");
    for (int j = 0; j < count; ++j) {
        const int page = count - j;
        require(project.conditions.patterns[page] == content.records[j].pattern &&
                    project.conditions.actions[page] == content.records[j].action,
                "record j fills page N - j + 1");
    }
    for (int page = count + 1; page <= kLastPage; ++page)
        require(project.conditions.actions[page] == Action::Nothing,
                "every other page is cleared, the hidden ones included");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char *>(data), size);
    const std::optional<std::size_t> length = expectedReplyLength(reply);
    const std::optional<DeviceContent> content = decodeReply(reply);
    if (length && reply.size() >= *length)
        require(decodeReply(reply.substr(0, *length)) == content,
                "characters past the layout change nothing");
    if (!content)
        return 0;
    require(length.has_value() && reply.size() >= *length, "an accepted reply fills its layout");
    require((content->mode == Mode::Life) == (reply.substr(1, 2) == "ff"),
            "the mode is life exactly after \"ff\"");
    checkLimits(*content);
    checkReencoding(*content, reply, *length);
    checkApplied(*content);
    return 0;
}
