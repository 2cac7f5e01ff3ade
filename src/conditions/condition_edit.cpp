#include "conditions/condition_edit.h"

namespace tavimo {

void cyclePatternCell(Pattern &pattern, int k) {
    Value &cell = pattern.at(k);
    const int next = cell + 1;
    cell = static_cast<Value>(next == 3 ? 0 : next);
}

void randomizePage(Pattern &pattern, Action &action, RandomSource &random) {
    random.reseed();
    for (int k = 0; k < kPatternCells; ++k)
        pattern.at(k) = static_cast<Value>(choose(random, 3));
    action = static_cast<Action>(choose(random, 4));
}

int nextPageNumber(int pageShown) {
    return pageShown >= kEditorPages ? 0 : pageShown + 1;
}

int previousPageNumber(int pageShown) {
    return pageShown <= 1 ? 0 : pageShown - 1;
}

bool addsPage(int page, int pageCount) {
    return pageCount < page;
}

void bringPageIntoUse(EditableState &state, int page) {
    state.pageShown = static_cast<Value>(page);
    if (addsPage(page, state.project.pageCount))
        state.project.pageCount = static_cast<Value>(page);
}

std::string pageIndicator(int pageShown, int pageCount) {
    return std::to_string(pageShown) + "/" + std::to_string(pageCount);
}

bool conditionsEditable(Mode mode) {
    return mode != Mode::Life;
}

}  // namespace tavimo
