#pragma once
// Edits of the condition pages: the pattern and action of the page shown, the page
// position, and the mode.

#include "app/editor_state.h"
#include "app/random_source.h"

namespace tavimo {

// Steps pattern cell k (0..8) of the current page OFF -> ON -> any -> OFF.
void cyclePatternCell(EditorState &state, int k);

// Every cell of the current page's pattern set to value (0 OFF, 1 ON, 2 any).
void fillPattern(EditorState &state, Value value);

// Reseeds once, draws the nine cells (OFF, ON or any, in cell order) and then an action
// among ON, OFF, invert and random for the current page. Never chooses "do nothing".
void randomizePage(EditorState &state, RandomSource &random);

// Moves to the next page, adding it to the pages in use when it lies past the last one.
// Refuses on page 9 and beyond. Returns whether the page changed.
bool nextPage(EditorState &state);

// Moves to the previous page. Refuses on page 1. Returns whether the page changed.
bool previousPage(EditorState &state);

// Sets the action (0..4) of the current page.
void setAction(EditorState &state, int action);

// Sets the mode: 0 normal, 1 life game.
void setMode(EditorState &state, int mode);

// Whether the condition editor can be used in the state's mode (only in normal mode).
bool conditionsEditable(const EditorState &state);

}  // namespace tavimo
