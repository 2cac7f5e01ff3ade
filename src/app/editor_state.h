#pragma once
// The editor's shared state: the board, the condition set, the page position, the
// restore point, the mode, the port number and the project file name. Plain data with
// fixed-size tables of 16-bit values; every command works on one EditorState.

#include <array>
#include <cstdint>
#include <string>

namespace tavimo {

using Value = std::int16_t;

inline constexpr int kBoardSide = 8;     // the board is 8 x 8 cells
inline constexpr int kBoardCells = 64;   // cell number n = 8 * y + x
inline constexpr int kPatternSide = 3;   // a condition pattern is 3 x 3 cells
inline constexpr int kPatternCells = 9;  // pattern cell k = 3 * r + c, 4 is the centre
inline constexpr int kPageSlots = 17;    // page slots 0..16; slot 0 is never a condition
inline constexpr int kLastPage = 16;     // highest page slot
inline constexpr int kEditorPages = 9;   // the editor shows pages 1..9
inline constexpr int kPortCount = 9;     // COM1..COM9

// Values of a pattern cell.
inline constexpr Value kPatternOff = 0;
inline constexpr Value kPatternOn = 1;
inline constexpr Value kPatternAny = 2;

// Actions of a page, equal to the index of the option button that shows them.
inline constexpr Value kActionOn = 0;
inline constexpr Value kActionOff = 1;
inline constexpr Value kActionInvert = 2;
inline constexpr Value kActionRandom = 3;
inline constexpr Value kActionNothing = 4;
inline constexpr int kActionCount = 5;

// Modes, equal to the index of the mode option button.
inline constexpr Value kModeNormal = 0;
inline constexpr Value kModeLife = 1;

// An 8 x 8 board addressed as (x, y): x the column 0..7 from the left, y the row 0..7 from the top.
struct Board {
    std::array<std::array<Value, kBoardSide>, kBoardSide> cells{};  // cells[y][x]

    Value &operator()(int x, int y) { return cells[y][x]; }
    Value operator()(int x, int y) const { return cells[y][x]; }
    // Cell by number n = 8 * y + x.
    Value &at(int n) { return cells[n / kBoardSide][n % kBoardSide]; }
    Value at(int n) const { return cells[n / kBoardSide][n % kBoardSide]; }
    // Every cell set to v.
    void fill(Value v);
    friend bool operator==(const Board &, const Board &) = default;
};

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
    std::array<Value, kPageSlots> actions{};

    // Every slot: nine any cells and action "do nothing".
    void clear();
    friend bool operator==(const ConditionSet &, const ConditionSet &) = default;
};

// Everything the editor's commands share. A default-constructed state holds the
// start-up values.
struct EditorState {
    Board board{};
    ConditionSet conditions = blankConditions();
    Value currentPage = 1;  // page shown by the condition editor, counted from 1
    Value pageCount = 1;    // pages in use, counted from 1
    Board snapshot{};       // the restore point of the trial run
    Value snapshotTaken = 0;
    Value mode = kModeNormal;
    Value portNumber = 1;      // COMn
    std::string savefilename;  // current project file (UTF-8); empty while there is none

    // Pattern and action of the page shown by the condition editor.
    Pattern &currentPattern() { return conditions.patterns[currentPage]; }
    const Pattern &currentPattern() const { return conditions.patterns[currentPage]; }
    Value &currentAction() { return conditions.actions[currentPage]; }
    Value currentAction() const { return conditions.actions[currentPage]; }

    // Back to an empty project: board off, all pages blank, page 1 of 1, normal mode, no
    // file, and the next trial step takes a fresh restore point. The restore point
    // itself and the port number stay as they were.
    void resetProject();

    friend bool operator==(const EditorState &, const EditorState &) = default;

private:
    static ConditionSet blankConditions();
};

// The page indicator text: current page, "/", page count, as in "3/5".
std::string pageIndicator(const EditorState &state);

}  // namespace tavimo
