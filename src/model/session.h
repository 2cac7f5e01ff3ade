#pragma once
// What the editor keeps beside the project and is no part of it: the page shown by the condition
// editor, the port of the device link, and the project's file.

#include <QString>

#include "model/board.h"

namespace tavimo {

inline constexpr int kPortCount = 9;  // COM1..COM9

struct Session {
    Value pageShown = 1;  // the condition page on screen, counted from 1
    int portNumber = 1;   // COMn of the device link
    QString fileName;     // the project's file, empty while it has none

    friend bool operator==(const Session &, const Session &) = default;
};

}  // namespace tavimo
