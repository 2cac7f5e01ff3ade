#include "patterns/text_lines.h"

namespace tavimo::patterns_detail {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

}  // namespace

bool LineReader::next(TextLine &line) {
    if (done_)
        return false;
    std::size_t end = 0;
    while (end < rest_.size() && rest_[end] != '\n' && rest_[end] != '\r')
        ++end;
    line = {rest_.substr(0, end), number_++};
    if (end == rest_.size()) {
        done_ = true;  // the last line: what follows the last line break, maybe nothing
        return true;
    }
    const std::size_t breakLength =
        rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n' ? 2 : 1;
    rest_.remove_prefix(end + breakLength);
    return true;
}

int columnAt(std::string_view line, std::size_t offset) {
    int column = 1;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i)
        if (!isContinuationByte(line[i]))
            ++column;
    return column;
}

std::string characterAt(std::string_view line, std::size_t offset) {
    if (offset >= line.size())
        return {};
    const auto lead = static_cast<unsigned char>(line[offset]);
    std::size_t length = lead < 0x80U ? 1 : lead >= 0xF0U ? 4 : lead >= 0xE0U ? 3 : 2;
    if (lead >= 0x80U && lead < 0xC0U)
        length = 1;
    std::size_t end = offset + 1;
    while (end < line.size() && end < offset + length && isContinuationByte(line[end]))
        ++end;
    return std::string(line.substr(offset, end - offset == length ? length : 1));
}

std::string_view trimEnd(std::string_view line) {
    std::size_t end = line.size();
    while (end > 0 && isBlank(line[end - 1]))
        --end;
    return line.substr(0, end);
}

std::size_t skipBlanks(std::string_view line, std::size_t offset) {
    while (offset < line.size() && isBlank(line[offset]))
        ++offset;
    return offset;
}

bool isBlankLine(std::string_view line) {
    return skipBlanks(line, 0) == line.size();
}

PatternReadError errorAt(PatternProblem problem, const TextLine &line, std::size_t offset,
                         std::string text) {
    PatternReadError error;
    error.problem = problem;
    error.line = line.number;
    error.column = columnAt(line.text, offset);
    error.text = std::move(text);
    return error;
}

PatternReadResult refused(PatternReadError error) {
    PatternReadResult result;
    result.error = std::move(error);
    return result;
}

PatternReadResult tooLarge(std::int64_t width, std::int64_t height, const TextLine &line,
                           std::size_t offset) {
    PatternReadError error = errorAt(PatternProblem::TooLarge, line, offset);
    error.width = width;
    error.height = height;
    return refused(std::move(error));
}

std::string singleLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        line += c < 0x20U || c == 0x7FU ? ' ' : text[i];
        if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/')
            line += ' ';
    }
    return line;
}

}  // namespace tavimo::patterns_detail
