#include "link/device_memory.h"

#include "link/wire_format.h"

namespace tavimo {

namespace {

constexpr int kRowUnits = 1 + kBoardSide;  // the header and the eight rows
constexpr int kRecordUnits = kRecordLength / 2;

}  // namespace

int transferUnits(std::string_view header) {
    if (header == kLifeHeader)
        return kRowUnits;
    if (header.size() == 2 && header[0] == '0' && header[1] >= '1' && header[1] <= '9')
        return kRowUnits + kRecordUnits * (header[1] - '0');
    return 0;
}

std::optional<DeviceMemory> receiveTransfer(const std::vector<std::string> &units) {
    if (units.empty() || static_cast<int>(units.size()) != transferUnits(units[0]))
        return std::nullopt;
    DeviceMemory memory;
    memory.mode = units[0] == kLifeHeader ? Mode::Life : Mode::Normal;
    for (int i = 0; i < kBoardSide; ++i) {
        const int byte = hexByteValue(units[1 + i]);
        if (byte < 0)
            return std::nullopt;
        setRowByte(memory.board, kBoardSide - 1 - i, byte);
    }
    for (std::size_t i = kRowUnits; i < units.size(); i += kRecordUnits)
        memory.records.push_back(units[i] + units[i + 1] + units[i + 2]);
    return memory;
}

std::string readInReply(const DeviceMemory &memory) {
    std::string reply(1, '0');
    reply += headerUnit(memory.mode, static_cast<int>(memory.records.size()));
    for (int x = 0; x < kBoardSide; ++x)
        reply += hexByte(columnByte(memory.board, x));
    if (memory.mode != Mode::Life)
        for (const std::string &record : memory.records)
            reply += record;
    return reply;
}

}  // namespace tavimo
