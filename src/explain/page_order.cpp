#include "explain/page_order.h"

#include <algorithm>
#include <utility>

namespace tavimo {

int pagesInUse(const Project &project) {
    return std::clamp<int>(project.pageCount, 0, kLastPage);
}

bool canMovePage(const Project &project, int page, int by) {
    const int last = std::min(pagesInUse(project), kEditorPages);
    const int other = page + by;
    return (by == -1 || by == 1) && page >= 1 && page <= last && other >= 1 && other <= last;
}

void movePage(EditableState &state, int page, int by) {
    if (!canMovePage(state.project, page, by))
        return;
    ConditionSet &conditions = state.project.conditions;
    const int other = page + by;
    std::swap(conditions.patterns[page], conditions.patterns[other]);
    std::swap(conditions.actions[page], conditions.actions[other]);
    if (state.pageShown == page)
        state.pageShown = static_cast<Value>(other);
    else if (state.pageShown == other)
        state.pageShown = static_cast<Value>(page);
}

bool canRemovePage(const Project &project, int page) {
    const int count = pagesInUse(project);
    return count > 1 && page >= 1 && page <= count;
}

void removePage(EditableState &state, int page) {
    if (!canRemovePage(state.project, page))
        return;
    ConditionSet &conditions = state.project.conditions;
    for (int slot = page; slot < kLastPage; ++slot) {
        conditions.patterns[slot] = conditions.patterns[slot + 1];
        conditions.actions[slot] = conditions.actions[slot + 1];
    }
    conditions.clearSlot(kLastPage);
    const int count = pagesInUse(state.project) - 1;
    state.project.pageCount = static_cast<Value>(count);
    if (state.pageShown > page)
        state.pageShown = static_cast<Value>(state.pageShown - 1);
    else if (state.pageShown == page)
        state.pageShown = static_cast<Value>(std::min(page, count));
}

}  // namespace tavimo
