#include "conditions/condition_edit.h"

namespace tavimo {

void cyclePatternCell(EditorState &state, int k) {
    Value &cell = state.currentPattern().at(k);
    const int next = cell + 1;
    cell = static_cast<Value>(next == 3 ? 0 : next);
}

void fillPattern(EditorState &state, Value value) {
    state.currentPattern().fill(value);
}

void randomizePage(EditorState &state, RandomSource &random) {
    random.reseed();
    Pattern &pattern = state.currentPattern();
    for (int k = 0; k < kPatternCells; ++k)
        pattern.at(k) = static_cast<Value>(choose(random, 3));
    state.currentAction() = static_cast<Value>(choose(random, 4));
}

bool nextPage(EditorState &state) {
    if (state.currentPage >= kEditorPages)
        return false;
    ++state.currentPage;
    // The page shown is always in use, so a save keeps it. (A count below the page shown
    // comes only from a file or device that brought no pages.)
    if (state.pageCount < state.currentPage)
        state.pageCount = state.currentPage;
    return true;
}

bool previousPage(EditorState &state) {
    if (state.currentPage <= 1)
        return false;
    --state.currentPage;
    return true;
}

void setAction(EditorState &state, int action) {
    state.currentAction() = static_cast<Value>(action);
}

void setMode(EditorState &state, int mode) {
    state.mode = static_cast<Value>(mode);
}

bool conditionsEditable(const EditorState &state) {
    return state.mode != kModeLife;
}

}  // namespace tavimo
