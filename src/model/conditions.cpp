#include "model/conditions.h"

namespace tavimo {

int captionNumber(Action action) {
    switch (action) {
        case Action::On:
            return 1;
        case Action::Off:
            return 0;
        case Action::Invert:
        case Action::Random:
        case Action::Nothing:
            break;
    }
    return static_cast<int>(action);
}

std::optional<Action> actionFromCaptionNumber(int number) {
    if (number < 0 || number >= kActionCount)
        return std::nullopt;
    if (number <= 1)
        return number == 1 ? Action::On : Action::Off;
    return static_cast<Action>(number);
}

void Pattern::fill(Value v) {
    for (auto &row : cells)
        row.fill(v);
}

ConditionSet ConditionSet::blank() {
    ConditionSet set;
    for (int slot = 0; slot < kPageSlots; ++slot)
        set.clearSlot(slot);
    return set;
}

void ConditionSet::clearSlot(int slot) {
    patterns[slot].fill(kPatternAny);
    actions[slot] = Action::Nothing;
}

}  // namespace tavimo
