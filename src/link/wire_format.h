#pragma once
// The characters of the device link: lowercase hex digits, the row and column bytes of the
// board, and the six-character record of one condition. Shared by the transfer, the
// read-in and the virtual device.

#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace tavimo {

inline constexpr int kRecordLength = 6;  // characters of one condition record

// A condition as a record carries it: its pattern and its action.
struct WireCondition {
    Pattern pattern{};
    Action action = Action::On;
    friend bool operator==(const WireCondition &, const WireCondition &) = default;
};

// The lowercase hex digit of a value 0..15.
char hexDigit(int value);
// The value 0..15 of a lowercase hex digit; -1 for any other character.
int hexValue(char c);
// Two lowercase hex digits of a byte 0..255, high nibble first.
std::string hexByte(int byte);
// The value of two lowercase hex digits; -1 when either is not one.
int hexByteValue(std::string_view twoDigits);

// The two characters that say what follows, at the head of a transfer and after the first
// character of a read-in reply: "ff" in life mode, "0N" for N conditions (0..9) in normal mode.
inline constexpr std::string_view kLifeHeader = "ff";
std::string headerUnit(Mode mode, int conditions);

// Row byte of board row y: the leftmost cell in bit 7; a cell is on when it is non-zero.
int rowByte(const Board &board, int y);
// Column byte of board column x: the top cell in bit 0; a cell is on when it is non-zero.
int columnByte(const Board &board, int x);
// Sets the cells of row y to the bits of a row byte (0 or 1).
void setRowByte(Board &board, int y, int byte);
// Sets the cells of column x to the bits of a column byte (0 or 1).
void setColumnByte(Board &board, int x, int byte);

// The wire action code of an action other than "do nothing": the number its caption shows.
int wireActionCode(Action action);
// The action of a wire action code 0..3.
Action actionFromWire(int code);

// The record of a pattern (cells 0..2) and an action other than "do nothing".
std::string conditionRecord(const Pattern &pattern, Action action);
// The condition in a record; nullopt when one of its first five characters is not a lowercase
// hex digit or gives a pattern cell other than off, on or any. The sixth is not read.
std::optional<WireCondition> parseConditionRecord(std::string_view record);

}  // namespace tavimo
