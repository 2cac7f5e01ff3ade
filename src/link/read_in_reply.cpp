#include "link/read_in_reply.h"

namespace tavimo {

namespace {

bool isLifeMarker(std::string_view reply) {
    return reply.substr(1, 2) == kLifeHeader;
}

int recordCount(std::string_view reply) {
    const char count = reply[2];
    return count >= '0' && count <= '9' ? count - '0' : -1;
}

}  // namespace

std::optional<std::size_t> expectedReplyLength(std::string_view replyHead) {
    if (replyHead.size() < kReplyHeadLength)
        return std::nullopt;
    if (isLifeMarker(replyHead))
        return kReplyBoardEnd;
    const int count = recordCount(replyHead);
    if (count < 0)
        return std::nullopt;
    return kReplyBoardEnd + static_cast<std::size_t>(kRecordLength * count);
}

std::optional<DeviceContent> decodeReply(std::string_view reply) {
    const std::optional<std::size_t> length = expectedReplyLength(reply);
    if (!length || reply.size() < *length)
        return std::nullopt;
    DeviceContent content;
    content.mode = isLifeMarker(reply) ? Mode::Life : Mode::Normal;
    for (int x = 0; x < kBoardSide; ++x) {
        const int byte = hexByteValue(reply.substr(kReplyHeadLength + 2 * x, 2));
        if (byte < 0)
            return std::nullopt;
        setColumnByte(content.board, x, byte);
    }
    if (content.mode == Mode::Life)
        return content;
    const int count = recordCount(reply);
    for (int j = 0; j < count; ++j) {
        const auto record = parseConditionRecord(
            reply.substr(kReplyBoardEnd + static_cast<std::size_t>(kRecordLength * j)));
        if (!record)
            return std::nullopt;
        content.records.push_back(*record);
    }
    return content;
}

void applyDeviceContent(EditableState &state, const DeviceContent &content) {
    Project &project = state.project;
    project.mode = content.mode;
    project.board = content.board;
    state.trialRun.restorePoint = content.board;
    state.trialRun.stepCount = 0;  // the board read is where the steps count from
    if (content.mode == Mode::Life)
        return;
    const int count = static_cast<int>(content.records.size());
    project.pageCount = static_cast<Value>(count);
    // Pages above 9 (only a file brings them) would go on acting unseen: they go too.
    for (int page = 1; page <= kLastPage; ++page)
        project.conditions.clearSlot(page);
    for (int j = 0; j < count; ++j) {
        const int page = count - j;
        project.conditions.patterns[page] = content.records[j].pattern;
        project.conditions.actions[page] = content.records[j].action;
    }
    state.pageShown = 1;
}

}  // namespace tavimo
