#pragma once
// The answers of the trial run in the user's words, as the window's status bar and the command
// line give them.

#include <QString>
#include <cstdint>

#include "trial/cycle_search.h"

namespace tavimo {

// The board stays as it is from step fromStep on: "12 手目から変わりません".
QString settledText(std::int64_t fromStep);

// What the search for the loop found: "3 手目から 2 手ごとにくり返します", settling (a loop of
// one step), no fixed loop for a random action, no repeat within the limit, or stopped.
QString cycleAnswerText(const CycleAnswer &answer);

}  // namespace tavimo
