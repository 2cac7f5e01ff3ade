#pragma once
// The order of the condition pages: the step applies pages 1, 2, 3, ... in turn, so that where
// two match one cell the later decides. A page can move one place earlier or later, and be
// removed, the pages after it moving up. The page shown follows the page it shows.

#include "model/editable_state.h"

namespace tavimo {

// How many pages are in use, as the overview shows them: pages 1..this.
int pagesInUse(const Project &project);

// Whether page can swap places with the page `by` places along (-1 earlier, +1 later): both are
// in use, and both are pages that the editor shows.
bool canMovePage(const Project &project, int page, int by);
// Swaps page with the page `by` places along; nothing when canMovePage says no.
void movePage(EditableState &state, int page, int by);

// Whether page can be removed: it is in use, and it is not the last page left.
bool canRemovePage(const Project &project, int page);
// Removes page: every later slot moves one place up, the last slot becomes blank and one page
// fewer is in use. Nothing when canRemovePage says no.
void removePage(EditableState &state, int page);

}  // namespace tavimo
