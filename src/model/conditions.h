#pragma once
// The condition set: for each page slot a 3 x 3 pattern and the action that a match applies to
// the centre cell. Slots run 0..16; slot 0 is never a condition, and the editor shows 1..9.

#include <array>
#include <optional>

#include "model/board.h"

namespace tavimo {

inline constexpr int kPatternSide = 3;   // a pattern is 3 x 3 cells
inline constexpr int kPatternCells = 9;  // pattern cell k = 3 * r + c, 4 is the centre
inline constexpr int kPageSlots = 17;    // page slots 0..16
inline constexpr int kLastPage = 16;     // highest page slot
inline constexpr int kEditorPages = 9;   // the editor shows pages 1..9

// Values of a pattern cell.
inline constexpr Value kPatternOff = 0;
inline constexpr Value kPatternOn = 1;
inline constexpr Value kPatternAny = 2;

// What a matching condition does to the centre cell, in the order of the option buttons that
// show the actions. A page whose action is Nothing takes no part in a step or a transfer.
enum class Action : std::int16_t { On, Off, Invert, Random, Nothing };
inline constexpr int kActionCount = 5;

// The number that an action's caption shows ("ON(1)" 1, "OFF(0)" 0, then 2, 3, 4): the number
// that project files and the device carry. It exchanges ON and OFF against the option order.
int captionNumber(Action action);
// The action whose caption shows number (0..4); nothing for any other number.
std::optional<Action> actionFromCaptionNumber(int number);

// A 3 x 3 pattern addressed as (c, r): c the column 0..2, r the row 0..2.
struct Pattern {
    std::array<std::array<Value, kPatternSide>, kPatternSide> cells{};  // cells[r][c]

    Value &operator()(int c, int r) { return cells[r][c]; }
    Value operator()(int c, int r) const { return cells[r][c]; }
    // Cell by number k = 3 * r + c.
    Value &at(int k) { return cells[k / kPatternSide][k % kPatternSide]; }
    Value at(int k) const { return cells[k / kPatternSide][k % kPatternSide]; }
    // Every cell set to v.
    void fill(Value v);
    friend bool operator==(const Pattern &, const Pattern &) = default;
};

// The pattern and action of every page slot 0..16.
struct ConditionSet {
    std::array<Pattern, kPageSlots> patterns{};
    std::array<Action, kPageSlots> actions{};

    // Every slot with nine any cells and the action "do nothing".
    static ConditionSet blank();
    // Slot `slot` back to nine any cells and "do nothing".
    void clearSlot(int slot);
    friend bool operator==(const ConditionSet &, const ConditionSet &) = default;
};

}  // namespace tavimo
