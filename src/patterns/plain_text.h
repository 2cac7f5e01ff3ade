#pragma once
// Patterns drawn as text, one row a line: the plain text format (.cells),
//
//   !Name: Glider
//   !
//   .O.
//   ..O
//   OOO
//
// and the rows of cells that people type or copy from elsewhere: 0 and 1, or . and #, O or *.

#include <string>
#include <string_view>

#include "model/board.h"
#include "patterns/pattern_read.h"

namespace tavimo {

// The pattern of a plain text file: lines starting with ! at the top are comments, then one
// row a line, '.' off and 'O' (or '*') on. Spaces and tabs at the end of a line are ignored;
// a row may be shorter than the others, and an empty line inside the drawing is a row of off
// cells. Larger than 8 x 8 (its longest row by its rows) is refused.
PatternReadResult readPlainText(std::string_view text);

// Rows of cells as typed: '0' or '.' off, '1', '#', 'O' or '*' on, otherwise as
// readPlainText but without comment lines. At most 8 x 8.
PatternReadResult readCellRows(std::string_view text);

// The board in the plain text format: "!Name: name", a "!" line, and the eight rows of eight
// cells, '.' off and 'O' for every non-zero cell.
std::string writePlainText(const Board &board, std::string_view name);

}  // namespace tavimo
