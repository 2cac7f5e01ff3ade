#pragma once
// The project file: lines of comma-separated decimal integers, each line ending in CR LF.
// Line 1 holds the mode, the page shown (always 1) and the page count; lines 2..5 the 64
// board cells, sixteen a line; then for page slot 0 (always zeros) and each page 1..count
// one line of nine pattern cells and one line with the page's action field, which is the
// action with 0 and 1 exchanged.

#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"

namespace tavimo {

// What made a project file unreadable.
enum class ProjectProblem {
    EndedEarly,   // the text ends before the last field
    EmptyField,   // nothing between two separators
    NotANumber,   // a field that is not a decimal integer
    TooLarge,     // a number outside -32768..32767
    OutOfLimits,  // a mode, page count, pattern cell or action field the editor cannot hold
};

// What a field with limits is read as.
enum class ProjectField { Mode, PageCount, PatternCell, Action };

// Where and why a project file could not be read; project/read_error_text.h puts it in words.
struct ProjectReadError {
    ProjectProblem problem = ProjectProblem::EndedEarly;
    int line = 1;      // line of the field, counted from 1
    int position = 1;  // position of the field on its line, counted from 1
    // OutOfLimits only: the value, what it was read as, and the values that field may hold.
    Value value = 0;
    ProjectField field = ProjectField::Mode;
    Value low = 0;
    Value high = 0;

    friend bool operator==(const ProjectReadError &, const ProjectReadError &) = default;
};

// Either the project read from a file or the reason the file was refused.
struct ProjectReadResult {
    std::optional<Project> project;  // present only when the whole file was good
    ProjectReadError error;          // meaningful only when project is absent

    bool ok() const { return project.has_value(); }
};

// The exact bytes of the project file of project.
std::string writeProject(const Project &project);

// The project in a project file's text: mode, board, page count and page slots 0..count come
// from the file, and every slot beyond the count is blank, as in a new project, so that nothing
// of an earlier project stays behind. Content after the last field is ignored.
ProjectReadResult readProject(std::string_view text);

}  // namespace tavimo
