#pragma once
// Why a step does what it does to each cell: in normal mode the pages that it applies to the cell
// in the order it applies them, with the value after each; in life mode the neighbours and what
// the rule makes of them. Worked out for all 64 cells at once by the rule code of the step
// itself (trial/step_engine.h for boards of 0 and 1, trial/rules.h for others), so that it always
// says what "ためしに動かす" does.

#include <array>
#include <optional>
#include <span>

#include "model/project.h"
#include "trial/step_draws.h"

namespace tavimo {

// A page that a step applies to a cell: its pattern matches the cell's neighbourhood and its
// action is not "do nothing".
struct AppliedPage {
    int page = 0;  // the page slot, 1..16
    Action action = Action::Nothing;
    // The cell's value after the page; nothing while a random draw decides it and the draw is not
    // known (a random page without the draws of the step, or an invert after such a page).
    std::optional<Value> after;
    friend bool operator==(const AppliedPage &, const AppliedPage &) = default;
};

// What the life rule does with a cell, by whether its lamp is on before and after the step.
enum class LifeOutcome {
    Born,      // off, switched on (3 neighbours)
    Survives,  // on, and stays on (2 or 3 neighbours)
    Dies,      // on, switched off
    StaysOff,  // off, and stays off
};

struct CellExplanation {
    Value before = 0;
    // The value after the step; nothing while a random draw decides it and is not known.
    std::optional<Value> next;
    // Normal mode: the pages the step applies to the cell, in the order it applies them.
    std::array<AppliedPage, kLastPage> applied{};
    int appliedCount = 0;
    // Life mode: the sum of the eight neighbours' values, and the outcome.
    int neighbours = 0;
    LifeOutcome outcome = LifeOutcome::StaysOff;

    // The pages applied, in order; empty when none matches (the cell keeps its value).
    std::span<const AppliedPage> pages() const {
        return {applied.data(), static_cast<std::size_t>(appliedCount)};
    }
};

struct StepExplanation {
    Mode mode = Mode::Normal;
    std::array<CellExplanation, kBoardCells> cells{};  // cell n = 8 * y + x

    // The explanation of board cell (x, y).
    const CellExplanation &operator()(int x, int y) const { return cells[kBoardSide * y + x]; }
};

// The explanation of one step from board by mode and conditions, for every cell. With draws,
// those of the step made from this board (trial/trial_step.h), a random page says the bit it
// drew; without them, or for a cell they hold no draw for, the value is left open.
StepExplanation explainStep(const Board &board, Mode mode, const ConditionSet &conditions,
                            const StepDraws *draws = nullptr);

// The outcome of the life rule for a cell from value before to value next (0 off, others on).
LifeOutcome lifeOutcome(Value before, Value next);

}  // namespace tavimo
