#include "project/project_format.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "project/field_reader.h"

namespace tavimo {

namespace {

constexpr int kBoardFieldsPerLine = 16;

void appendLine(std::string &out, std::span<const Value> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ',';
        out += std::to_string(values[i]);
    }
    out += "\r\n";
}

// The two lines of one page slot: its nine pattern cells, then its action field.
void appendPage(std::string &out, const Pattern &pattern, Value actionField) {
    std::array<Value, kPatternCells> cells{};
    for (int k = 0; k < kPatternCells; ++k)
        cells[k] = pattern.at(k);
    appendLine(out, cells);
    appendLine(out, std::array{actionField});
}

// The values a field may hold, and what it is read as.
struct Limits {
    Value low = std::numeric_limits<Value>::min();
    Value high = std::numeric_limits<Value>::max();
    ProjectField field = ProjectField::Mode;  // unused while every 16-bit value is good
};

constexpr Limits kAnyValue{};
constexpr Limits kModeLimits{static_cast<Value>(Mode::Normal), static_cast<Value>(Mode::Life),
                             ProjectField::Mode};
constexpr Limits kPageCountLimits{0, kLastPage, ProjectField::PageCount};
constexpr Limits kPatternLimits{kPatternOff, kPatternAny, ProjectField::PatternCell};
// Action fields carry the numbers of the captions.
constexpr Limits kActionLimits{0, kActionCount - 1, ProjectField::Action};

// Takes the fields one by one and keeps the first problem met; after a problem every
// further take fails.
class FieldTaker {
public:
    explicit FieldTaker(std::string_view text) : fields_(text) {}

    // The next field as a value within limits; false once the file has failed.
    bool take(Value &out, const Limits &limits) {
        if (error_)
            return false;
        const Field field = fields_.next();
        if (!field.present)
            return fail(field, ProjectProblem::EndedEarly);
        if (field.text.empty())
            return fail(field, ProjectProblem::EmptyField);
        Value value = 0;
        switch (parseValue(field.text, value)) {
            case FieldValue::NotANumber:
                return fail(field, ProjectProblem::NotANumber);
            case FieldValue::TooLarge:
                return fail(field, ProjectProblem::TooLarge);
            case FieldValue::Number:
                break;
        }
        if (value < limits.low || value > limits.high) {
            fail(field, ProjectProblem::OutOfLimits);
            error_->value = value;
            error_->field = limits.field;
            error_->low = limits.low;
            error_->high = limits.high;
            return false;
        }
        out = value;
        return true;
    }

    const std::optional<ProjectReadError> &error() const { return error_; }

private:
    bool fail(const Field &field, ProjectProblem problem) {
        error_ = ProjectReadError{};
        error_->problem = problem;
        error_->line = field.line;
        error_->position = field.position;
        return false;
    }

    FieldReader fields_;
    std::optional<ProjectReadError> error_;
};

}  // namespace

std::string writeProject(const Project &project) {
    // A count the slots cannot hold is written as the most they hold, so that the file
    // always matches its header.
    const Value pages = std::clamp<Value>(project.pageCount, 0, kLastPage);
    std::string out;
    appendLine(out, std::array<Value, 3>{static_cast<Value>(project.mode), 1, pages});
    for (int line = 0; line < kBoardCells / kBoardFieldsPerLine; ++line) {
        std::array<Value, kBoardFieldsPerLine> cells{};
        for (int i = 0; i < kBoardFieldsPerLine; ++i)
            cells[i] = project.board.at(line * kBoardFieldsPerLine + i);
        appendLine(out, cells);
    }
    // Slot 0 is no condition: its record is written as zeros whatever it holds.
    Pattern offPattern;
    offPattern.fill(kPatternOff);
    appendPage(out, offPattern, 0);
    for (int page = 1; page <= pages; ++page)
        appendPage(out, project.conditions.patterns[page],
                   static_cast<Value>(captionNumber(project.conditions.actions[page])));
    return out;
}

ProjectReadResult readProject(std::string_view text) {
    Project project;  // slots beyond the file's count stay blank
    FieldTaker fields(text);
    Value mode = 0;
    Value shownPage = 0;  // the header's page field; the editor opens on page 1 anyway
    if (fields.take(mode, kModeLimits))
        project.mode = static_cast<Mode>(mode);
    fields.take(shownPage, kAnyValue);
    fields.take(project.pageCount, kPageCountLimits);
    for (int n = 0; n < kBoardCells; ++n)
        fields.take(project.board.at(n), kAnyValue);
    for (int slot = 0; slot <= project.pageCount && !fields.error(); ++slot) {
        for (int k = 0; k < kPatternCells; ++k)
            fields.take(project.conditions.patterns[slot].at(k), kPatternLimits);
        Value action = 0;
        if (fields.take(action, kActionLimits))
            project.conditions.actions[slot] = *actionFromCaptionNumber(action);
    }
    if (fields.error())
        return ProjectReadResult{std::nullopt, *fields.error()};
    return ProjectReadResult{std::move(project), {}};
}

}  // namespace tavimo
