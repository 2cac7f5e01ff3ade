#pragma once
// The project: what a project file and the device carry. A default project is a new one:
// every lamp off, every page blank, one page in use, normal mode.

#include "model/board.h"
#include "model/conditions.h"

namespace tavimo {

// Which rule a step uses: the user's conditions, or the life rule. The values are the numbers
// that project files carry.
enum class Mode : std::int16_t { Normal = 0, Life = 1 };

struct Project {
    Mode mode = Mode::Normal;
    Board board{};
    ConditionSet conditions = ConditionSet::blank();
    Value pageCount = 1;  // pages in use, counted from 1; files carry pages 1..pageCount

    friend bool operator==(const Project &, const Project &) = default;
};

}  // namespace tavimo
