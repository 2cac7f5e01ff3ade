#include "model/state_change.h"

namespace tavimo {

namespace {

template <typename T, typename Both>
void compareField(const T &before, const T &after, std::optional<Both> &out) {
    if (before != after)
        out = Both{before, after};
}

}  // namespace

StateChange StateChange::between(const EditableState &before, const EditableState &after) {
    StateChange change;
    compareCells(before.project.board, after.project.board, change.board_);
    compareCells(before.trialRun.restorePoint, after.trialRun.restorePoint, change.restorePoint_);
    const ConditionSet &was = before.project.conditions;
    const ConditionSet &is = after.project.conditions;
    for (int slot = 0; slot < kPageSlots; ++slot)
        if (was.patterns[slot] != is.patterns[slot] || was.actions[slot] != is.actions[slot])
            change.slots_.push_back({static_cast<std::uint8_t>(slot),
                                     {was.patterns[slot], is.patterns[slot]},
                                     {was.actions[slot], is.actions[slot]}});
    compareField(before.trialRun.restorePointHeld, after.trialRun.restorePointHeld,
                 change.restorePointHeld_);
    compareField(before.trialRun.stepCount, after.trialRun.stepCount, change.stepCount_);
    compareField(before.project.mode, after.project.mode, change.mode_);
    compareField(before.project.pageCount, after.project.pageCount, change.pageCount_);
    if (before.pageShown != after.pageShown || !change.slots_.empty() || change.pageCount_)
        change.pageShown_ = Both<Value>{before.pageShown, after.pageShown};
    return change;
}

bool StateChange::isEmpty() const {
    return board_.empty() && !changesTrialRun() && slots_.empty() && !mode_ && !pageCount_ &&
           !pageShown_;
}

void StateChange::apply(Side side, EditableState &state) const {
    applyCells(board_, side, state.project.board);
    applyCells(restorePoint_, side, state.trialRun.restorePoint);
    for (const SlotChange &slot : slots_) {
        state.project.conditions.patterns[slot.slot] = slot.pattern.on(side);
        state.project.conditions.actions[slot.slot] = slot.action.on(side);
    }
    if (restorePointHeld_)
        state.trialRun.restorePointHeld = restorePointHeld_->on(side);
    if (stepCount_)
        state.trialRun.stepCount = stepCount_->on(side);
    if (mode_)
        state.project.mode = mode_->on(side);
    if (pageCount_)
        state.project.pageCount = pageCount_->on(side);
    if (pageShown_)
        state.pageShown = pageShown_->on(side);
}

std::uint64_t StateChange::boardCells() const {
    std::uint64_t cells = 0;
    for (const CellChange &change : board_)
        cells |= std::uint64_t{1} << change.cell;
    return cells;
}

bool StateChange::changesTrialRun() const {
    return !restorePoint_.empty() || restorePointHeld_ || stepCount_;
}

bool StateChange::changesProject() const {
    return !board_.empty() || !slots_.empty() || mode_ || pageCount_;
}

void StateChange::compareCells(const Board &before, const Board &after,
                               std::vector<CellChange> &out) {
    for (int n = 0; n < kBoardCells; ++n)
        if (before.at(n) != after.at(n))
            out.push_back({static_cast<std::uint8_t>(n), {before.at(n), after.at(n)}});
}

void StateChange::applyCells(const std::vector<CellChange> &cells, Side side, Board &board) {
    for (const CellChange &change : cells)
        board.at(change.cell) = change.value.on(side);
}

}  // namespace tavimo
