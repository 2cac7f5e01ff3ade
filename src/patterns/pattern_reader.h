#pragma once
// Choosing the reader for a pattern: by a file's suffix on import, or by the text itself
// when it is pasted or dropped.

#include <cstdint>
#include <optional>
#include <string_view>

#include "patterns/pattern_read.h"

namespace tavimo {

// The largest pattern file that is read: a pattern of 8 x 8 cells needs a few hundred bytes,
// and comments rarely more than some kilobytes.
inline constexpr std::int64_t kMaxPatternFileBytes = 1024 * 1024;

enum class PatternFormat {
    Rle,        // .rle
    PlainText,  // .cells
    Life106,    // .lif, .life
    CellRows,   // rows of 0 and 1 (or . and #, O or *), as typed
};

// The format of a text, from its first line that is not blank: "#Life" Life 1.06, "!" plain
// text, "#" or "x =" RLE, as also a line of nothing but RLE's counts, b, o, $ and !, and rows
// of cells otherwise.
PatternFormat detectPatternFormat(std::string_view text);

// The format a file's suffix stands for, in any case; nothing for another suffix.
std::optional<PatternFormat> formatOfFileName(std::string_view fileName);

// The text read in format. A byte order mark at the start is passed over.
PatternReadResult readPattern(std::string_view text, PatternFormat format);

// A pasted or dropped text, in the format it shows.
PatternReadResult readAnyPattern(std::string_view text);

// A file to import: in the format of its suffix, or in the format it shows when the suffix
// names none.
PatternReadResult readPatternFile(std::string_view fileName, std::string_view text);

}  // namespace tavimo
