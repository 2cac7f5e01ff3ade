// Fuzz target of the project-file reader. For every input:
// - a refused file carries its reason and the line and position of the field, and the place lies
//   within the text; a value out of limits lies outside the limits named; the same text is
//   refused the same way again, and no project comes with it;
// - an accepted file is within every limit the editor holds, and writing it back and reading
//   that again gives the same project (slot 0 aside, which files always carry as zeros) and the
//   same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "project/project_format.h"

using namespace tavimo;
using tavimo::fuzz::require;

namespace {

bool isProblem(ProjectProblem problem) {
    switch (problem) {
        case ProjectProblem::EndedEarly:
        case ProjectProblem::EmptyField:
        case ProjectProblem::NotANumber:
        case ProjectProblem::TooLarge:
        case ProjectProblem::OutOfLimits:
            return true;
    }
    return false;
}

// The lines the reader counts: a line ends at CR LF, CR or LF.
int lineCount(std::string_view text) {
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\r' || text[i] == '\n')
            ++lines;
    }
    return lines;
}

void checkRefusal(const ProjectReadResult &result, std::string_view text) {
    const ProjectReadError &error = result.error;
    require(!result.project.has_value(), "a refused file brings no project");
    require(isProblem(error.problem), "a refusal names a known problem");
    require(error.line >= 1 && error.line <= lineCount(text), "the refused line is in the text");
    require(error.position >= 1 && std::size_t(error.position) <= text.size() + 1,
            "the refused position is on its line");
    if (error.problem == ProjectProblem::OutOfLimits)
        require(error.low <= error.high && (error.value < error.low || error.value > error.high),
                "a value out of limits lies outside the limits the reason names");

    const ProjectReadResult again = readProject(text);
    require(!again.ok() && again.error == error, "the same text is refused the same way");
}

bool isPatternCell(Value value) {
    return value == kPatternOff || value == kPatternOn || value == kPatternAny;
}

bool isAction(Action action) {
    const auto number = static_cast<int>(action);
    return number >= 0 && number < kActionCount;
}

void checkLimits(const Project &project) {
    require(project.mode == Mode::Normal || project.mode == Mode::Life, "the mode is 0 or 1");
    require(project.pageCount >= 0 && project.pageCount <= kLastPage, "the page count fits");
    const ConditionSet blank = ConditionSet::blank();
    for (int slot = 0; slot < kPageSlots; ++slot) {
        const Pattern &pattern = project.conditions.patterns[slot];
        const Action action = project.conditions.actions[slot];
        if (slot > project.pageCount) {
            require(pattern == blank.patterns[slot] && action == blank.actions[slot],
                    "a slot beyond the count is blank");
            continue;
        }
        for (int k = 0; k < kPatternCells; ++k)
            require(isPatternCell(pattern.at(k)), "a pattern cell is off, on or any");
        require(isAction(action), "an action is one of the five");
    }
}

// The project as files carry it: slot 0 always as zeros.
Project withSlotZeroAsWritten(Project project) {
    project.conditions.patterns[0].fill(kPatternOff);
    project.conditions.actions[0] = Action::Off;
    return project;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ProjectReadResult result = readProject(text);
    if (!result.ok()) {
        checkRefusal(result, text);
        return 0;
    }
    const Project &project = *result.project;
    checkLimits(project);

    const std::string written = writeProject(project);
    const ProjectReadResult reread = readProject(written);
    require(reread.ok(), "a written file reads back");
    require(*reread.project == withSlotZeroAsWritten(project),
            "writing and reading back gives the same project");
    require(writeProject(*reread.project) == written, "writing it again gives the same bytes");
    return 0;
}
