#include "app/editor_state.h"

namespace tavimo {

void Board::fill(Value v) {
    for (auto &row : cells)
        row.fill(v);
}

void Pattern::fill(Value v) {
    for (auto &row : cells)
        row.fill(v);
}

void ConditionSet::clear() {
    for (auto &pattern : patterns)
        pattern.fill(kPatternAny);
    actions.fill(kActionNothing);
}

ConditionSet EditorState::blankConditions() {
    ConditionSet set;
    set.clear();
    return set;
}

void EditorState::resetProject() {
    board.fill(0);
    conditions.clear();
    snapshotTaken = 0;
    currentPage = 1;
    pageCount = 1;
    mode = kModeNormal;
    savefilename.clear();
}

std::string pageIndicator(const EditorState &state) {
    return std::to_string(state.currentPage) + "/" + std::to_string(state.pageCount);
}

}  // namespace tavimo
