#pragma once
// What the file commands need of the window: show the whole project again, and put a
// text into the message line.

#include <QString>

namespace tavimo {

class ProjectView {
public:
    virtual ~ProjectView() = default;

    // Redraws every board cell, the mode options with the condition frame's enabled
    // state, and the page display of the current page.
    virtual void showProject() = 0;
    // Puts text into the message line; empty text clears it.
    virtual void showMessage(const QString &text) = 0;
};

}  // namespace tavimo
