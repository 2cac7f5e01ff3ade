#include "project/field_reader.h"

#include <charconv>
#include <system_error>

namespace tavimo {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool endsField(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

Field FieldReader::next() {
    for (;;) {
        const std::size_t start = at_;
        while (at_ < text_.size() && !endsField(text_[at_]))
            ++at_;
        const Field field{trimmed(text_.substr(start, at_ - start)), line_, position_, true};

        if (at_ == text_.size()) {
            // Blanks after the last separator are no field.
            if (field.text.empty())
                return Field{{}, line_, position_, false};
            ++position_;
            return field;
        }
        if (text_[at_] == ',') {
            ++at_;
            ++position_;
            return field;
        }
        // A line end: CR LF, CR or LF.
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
            ++at_;
        ++at_;
        ++line_;
        const bool blankLine = field.text.empty() && field.position == 1;
        position_ = 1;
        if (!blankLine)
            return field;
    }
}

FieldValue parseValue(std::string_view text, Value &value) {
    const char *const end = text.data() + text.size();
    Value parsed = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error == std::errc::invalid_argument || stop != end)
        return FieldValue::NotANumber;
    if (error == std::errc::result_out_of_range)
        return FieldValue::TooLarge;
    value = parsed;
    return FieldValue::Number;
}

}  // namespace tavimo
