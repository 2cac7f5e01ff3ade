#include "link/wire_format.h"

namespace tavimo {

namespace {

// Two pattern cells packed as cell * 4 + cell.
int packPair(Value high, Value low) {
    return high * 4 + low;
}

}  // namespace

char hexDigit(int value) {
    return static_cast<char>(value < 10 ? '0' + value : 'a' + (value - 10));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string hexByte(int byte) {
    return {hexDigit(byte >> 4), hexDigit(byte & 0x0f)};
}

int hexByteValue(std::string_view twoDigits) {
    if (twoDigits.size() != 2)
        return -1;
    const int high = hexValue(twoDigits[0]);
    const int low = hexValue(twoDigits[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

std::string headerUnit(Mode mode, int conditions) {
    if (mode == Mode::Life)
        return std::string(kLifeHeader);
    return {'0', static_cast<char>('0' + conditions)};
}

int rowByte(const Board &board, int y) {
    int byte = 0;
    for (int x = 0; x < kBoardSide; ++x)
        if (board(x, y) != 0)
            byte |= 0x80 >> x;
    return byte;
}

int columnByte(const Board &board, int x) {
    int byte = 0;
    for (int y = 0; y < kBoardSide; ++y)
        if (board(x, y) != 0)
            byte |= 1 << y;
    return byte;
}

void setRowByte(Board &board, int y, int byte) {
    for (int x = 0; x < kBoardSide; ++x)
        board(x, y) = (byte & (0x80 >> x)) != 0 ? 1 : 0;
}

void setColumnByte(Board &board, int x, int byte) {
    for (int y = 0; y < kBoardSide; ++y)
        board(x, y) = (byte & (1 << y)) != 0 ? 1 : 0;
}

int wireActionCode(Action action) {
    return captionNumber(action);
}

Action actionFromWire(int code) {
    return actionFromCaptionNumber(code).value_or(Action::Nothing);
}

std::string conditionRecord(const Pattern &pattern, Action action) {
    std::string record;
    for (int k = 0; k < 8; k += 2)
        record += hexDigit(packPair(pattern.at(k), pattern.at(k + 1)));
    record += hexDigit(pattern.at(8) * 4 + wireActionCode(action));
    record += '0';
    return record;
}

std::optional<WireCondition> parseConditionRecord(std::string_view record) {
    if (record.size() < kRecordLength)
        return std::nullopt;
    WireCondition condition;
    for (int i = 0; i < 5; ++i) {
        const int digit = hexValue(record[i]);
        const int high = digit / 4;
        const int low = digit % 4;
        if (digit < 0 || high > kPatternAny || (i < 4 && low > kPatternAny))
            return std::nullopt;
        condition.pattern.at(2 * i) = static_cast<Value>(high);
        if (i < 4)
            condition.pattern.at(2 * i + 1) = static_cast<Value>(low);
        else
            condition.action = actionFromWire(low);
    }
    return condition;
}

}  // namespace tavimo
