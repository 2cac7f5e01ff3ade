#pragma once
// The rules of the condition editor: editing a pattern and its action, moving between pages,
// and what the page indicator and the mode allow.

#include <string>

#include "model/editable_state.h"
#include "model/random_source.h"

namespace tavimo {

// Steps pattern cell k (0..8) OFF -> ON -> any -> OFF.
void cyclePatternCell(Pattern &pattern, int k);

// Reseeds once, draws the nine cells (OFF, ON or any, in cell order) and then an action among
// ON, OFF, invert and random. Never chooses "do nothing".
void randomizePage(Pattern &pattern, Action &action, RandomSource &random);

// The page that "→" moves to from pageShown; 0 on page 9 and beyond, where it refuses.
int nextPageNumber(int pageShown);
// The page that "←" moves to from pageShown; 0 on page 1, where it refuses.
int previousPageNumber(int pageShown);
// Whether moving to page brings it into use, since it lies past the pages in use.
bool addsPage(int page, int pageCount);
// Shows page and brings it into use: the count becomes that page, so that the page shown is
// always one a save keeps. (A count below the page shown comes only from a file or a device
// that brought no pages.)
void bringPageIntoUse(EditableState &state, int page);

// The page indicator: page shown, "/", page count, as in "3/5".
std::string pageIndicator(int pageShown, int pageCount);

// Whether the condition editor can be used in mode: only in normal mode.
bool conditionsEditable(Mode mode);

}  // namespace tavimo
