#pragma once
// What one edit changed, and only that: the board cells, the restore point cells, the condition
// slots and the small fields that differ, each with its value before and after. An undo step
// keeps one and writes either side back, so redo gives exactly the state after the edit (a
// random draw is not made again). Storing only what differs keeps a long history small.

#include <cstdint>
#include <optional>
#include <vector>

#include "model/editable_state.h"

namespace tavimo {

class StateChange {
public:
    enum class Side { Before, After };

    // The difference between two states; empty when they are equal.
    static StateChange between(const EditableState &before, const EditableState &after);

    // True when the two states were equal.
    bool isEmpty() const;
    // Writes the values of one side into state; what the change does not touch stays.
    void apply(Side side, EditableState &state) const;

    // The board cells that differ: bit n for cell n.
    std::uint64_t boardCells() const;
    // Whether the mode differs.
    bool changesMode() const { return mode_.has_value(); }
    // Whether a condition slot, the page count or the page shown differs.
    bool changesPages() const { return pageShown_.has_value(); }
    // Whether the restore point, its flag or the step count differs.
    bool changesTrialRun() const;
    // Whether the project (what files and the device carry) differs.
    bool changesProject() const;

private:
    template <typename T>
    struct Both {
        T before;
        T after;
        const T &on(Side side) const { return side == Side::Before ? before : after; }
    };
    struct CellChange {
        std::uint8_t cell;
        Both<Value> value;
    };
    struct SlotChange {
        std::uint8_t slot;
        Both<Pattern> pattern;
        Both<Action> action;
    };

    static void compareCells(const Board &before, const Board &after, std::vector<CellChange> &out);
    static void applyCells(const std::vector<CellChange> &cells, Side side, Board &board);

    std::vector<CellChange> board_;
    std::vector<CellChange> restorePoint_;
    std::vector<SlotChange> slots_;
    std::optional<Both<bool>> restorePointHeld_;
    std::optional<Both<int>> stepCount_;
    std::optional<Both<Mode>> mode_;
    std::optional<Both<Value>> pageCount_;
    // Kept whenever pages change, so that undo and redo show the page that the edit changed.
    std::optional<Both<Value>> pageShown_;
};

}  // namespace tavimo
