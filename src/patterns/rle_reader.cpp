#include <algorithm>
#include <optional>

#include "patterns/rle_format.h"
#include "patterns/text_lines.h"

namespace tavimo {

namespace {

using namespace patterns_detail;

// Far beyond any board; positions stop growing here, however long the runs.
constexpr std::int64_t kFar = std::int64_t{1} << 50;

bool isUpper(char c) {
    return c >= 'A' && c <= 'X';
}

// A number of digits at offset of text: its value, capped just above kLargestNumber, and
// where its digits end.
struct Number {
    std::int64_t value = 0;
    std::size_t end = 0;
};

Number numberAt(std::string_view text, std::size_t offset) {
    Number number{0, offset};
    while (number.end < text.size() && isDigit(text[number.end])) {
        number.value = std::min(number.value * 10 + (text[number.end] - '0'), kLargestNumber + 1);
        ++number.end;
    }
    return number;
}

class RleReader {
public:
    PatternReadResult read(std::string_view text);

private:
    std::optional<PatternReadError> readHeader(const TextLine &line);
    std::optional<PatternReadError> readRule(const TextLine &line, std::size_t offset);
    std::optional<PatternReadError> readCells(const TextLine &line);
    std::optional<PatternReadError> placeRun(char tag, std::int64_t count, const TextLine &line,
                                             std::size_t itemStart, std::size_t tagAt);
    void noteOutside(const TextLine &line, std::size_t offset);

    Board board_{};
    bool headerSeen_ = false;
    bool finished_ = false;
    bool life_ = false;
    std::int64_t declaredWidth_ = 0;
    std::int64_t declaredHeight_ = 0;
    std::int64_t usedWidth_ = 0;  // the extent of the on cells from the top-left corner
    std::int64_t usedHeight_ = 0;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    std::optional<PatternReadError> firstOutside_;  // where the pattern first left the board
};

PatternReadResult RleReader::read(std::string_view text) {
    LineReader lines(text);
    TextLine line;
    while (!finished_ && lines.next(line)) {
        const std::size_t first = skipBlanks(line.text, 0);
        if (first == line.text.size())
            continue;
        std::optional<PatternReadError> error;
        if (line.text[first] == '#') {
            if (line.text.substr(first, 2) == "#r")
                error = readRule(line, first + 2);
        } else if (!headerSeen_) {
            if (line.text[first] != 'x')
                return refused(errorAt(PatternProblem::MissingHeader, line, first, "x = …, y = …"));
            error = readHeader(line);
            headerSeen_ = true;
        } else {
            error = readCells(line);
        }
        if (error)
            return refused(*error);
    }
    if (!headerSeen_)
        return refused(PatternReadError{});  // nothing but comments and blank lines
    if (firstOutside_) {
        PatternReadError error = *firstOutside_;
        error.width = std::max(declaredWidth_, usedWidth_);
        error.height = std::max(declaredHeight_, usedHeight_);
        return refused(error);
    }
    PatternReadResult result;
    result.pattern = PatternContent{board_, life_};
    return result;
}

std::optional<PatternReadError> RleReader::readHeader(const TextLine &line) {
    const std::string_view text = line.text;
    std::size_t i = 0;
    const auto expect = [&](std::string_view word) {
        i = skipBlanks(text, i);
        if (text.substr(i, word.size()) != word)
            return false;
        i += word.size();
        return true;
    };
    const auto size = [&](std::int64_t &value) -> std::optional<PatternReadError> {
        i = skipBlanks(text, i);
        const Number number = numberAt(text, i);
        if (number.end == i)
            return errorAt(PatternProblem::BadHeader, line, i);
        if (number.value > kLargestNumber)
            return errorAt(PatternProblem::BadNumber, line, i,
                           std::string(text.substr(i, number.end - i)));
        value = number.value;
        if (value > kBoardSide)
            noteOutside(line, i);
        i = number.end;
        return std::nullopt;
    };
    if (!expect("x") || !expect("="))
        return errorAt(PatternProblem::BadHeader, line, i);
    if (auto error = size(declaredWidth_))
        return error;
    if (!expect(",") || !expect("y") || !expect("="))
        return errorAt(PatternProblem::BadHeader, line, i);
    if (auto error = size(declaredHeight_))
        return error;
    if (skipBlanks(text, i) == text.size())
        return std::nullopt;
    if (!expect(",") || !expect("rule") || !expect("="))
        return errorAt(PatternProblem::BadHeader, line, i);
    i = skipBlanks(text, i);
    if (i == text.size())
        return errorAt(PatternProblem::BadHeader, line, i);
    return readRule(line, i);
}

std::optional<PatternReadError> RleReader::readRule(const TextLine &line, std::size_t offset) {
    const std::size_t start = skipBlanks(line.text, offset);
    const std::string_view rule = trimEnd(line.text.substr(start));
    if (rule.empty())
        return std::nullopt;  // a #r line without a rule says nothing
    if (!isLifeRule(rule))
        return errorAt(PatternProblem::UnsupportedRule, line, start, std::string(rule));
    life_ = true;
    return std::nullopt;
}

std::optional<PatternReadError> RleReader::readCells(const TextLine &line) {
    const std::string_view text = line.text;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t itemStart = i;
        std::int64_t count = 1;
        if (isDigit(text[i])) {
            const Number number = numberAt(text, i);
            if (number.value == 0 || number.value > kLargestNumber)
                return errorAt(PatternProblem::BadNumber, line, i,
                               std::string(text.substr(i, number.end - i)));
            count = number.value;
            i = number.end;
            if (i == text.size() || isBlank(text[i]))
                return errorAt(PatternProblem::CountWithoutCell, line, i);
        } else if (isBlank(text[i])) {
            ++i;
            continue;
        }
        if (auto error = placeRun(text[i], count, line, itemStart, i))
            return error;
        if (finished_)
            return std::nullopt;
        ++i;
    }
    return std::nullopt;
}

std::optional<PatternReadError> RleReader::placeRun(char tag, std::int64_t count,
                                                    const TextLine &line, std::size_t itemStart,
                                                    std::size_t tagAt) {
    const std::string_view text = line.text;
    switch (tag) {
        case 'b':
        case '.':
            x_ = std::min(x_ + count, kFar);
            return std::nullopt;
        case '$':
            y_ = std::min(y_ + count, kFar);
            x_ = 0;
            return std::nullopt;
        case '!':
            finished_ = true;
            return std::nullopt;
        default:
            break;
    }
    const bool prefixed =
        tag >= 'p' && tag <= 'y' && tagAt + 1 < text.size() && isUpper(text[tagAt + 1]);
    if (isUpper(tag) || prefixed)
        return errorAt(PatternProblem::MultiState, line, tagAt,
                       std::string(text.substr(tagAt, prefixed ? 2 : 1)));
    if (tag != 'o' && tag != 'x' && tag != 'y' && tag != 'z')  // x, y, z: marked on cells
        return errorAt(PatternProblem::BadCharacter, line, tagAt, characterAt(text, tagAt));
    const std::int64_t end = std::min(x_ + count, kFar);
    for (std::int64_t x = x_; x < std::min<std::int64_t>(end, kBoardSide); ++x)
        if (y_ < kBoardSide)
            board_(static_cast<int>(x), static_cast<int>(y_)) = 1;
    usedWidth_ = std::max(usedWidth_, end);
    usedHeight_ = std::max(usedHeight_, y_ + 1);
    if (end > kBoardSide || y_ >= kBoardSide)
        noteOutside(line, itemStart);
    x_ = end;
    return std::nullopt;
}

void RleReader::noteOutside(const TextLine &line, std::size_t offset) {
    if (!firstOutside_)
        firstOutside_ = errorAt(PatternProblem::TooLarge, line, offset);
}

// The digits 0..8 of text as a set of neighbour counts; nothing when another character shows.
std::optional<unsigned> countSet(std::string_view text) {
    unsigned set = 0;
    for (char c : text) {
        if (c < '0' || c > '8')
            return std::nullopt;
        set |= 1U << (c - '0');
    }
    return set;
}

}  // namespace

PatternReadResult readRle(std::string_view text) {
    return RleReader().read(text);
}

bool isLifeRule(std::string_view rule) {
    std::string lower;
    for (char c : rule)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    std::string_view form = lower;
    if (form.size() > 5 && form.substr(form.size() - 5) == ":t8,8")
        form.remove_suffix(5);
    std::string_view birth;
    std::string_view survival;
    const std::size_t slash = form.find('/');
    if (form.starts_with('b')) {
        const std::size_t s = form.find('s');
        if (s == std::string_view::npos || (slash != std::string_view::npos && slash + 1 != s))
            return false;
        birth = form.substr(1, (slash != std::string_view::npos ? slash : s) - 1);
        survival = form.substr(s + 1);
    } else if (form.starts_with('s')) {
        if (slash == std::string_view::npos || form.substr(slash + 1, 1) != "b")
            return false;
        survival = form.substr(1, slash - 1);
        birth = form.substr(slash + 2);
    } else {
        if (slash == std::string_view::npos)
            return false;
        survival = form.substr(0, slash);  // the older form: survival, then birth
        birth = form.substr(slash + 1);
    }
    return countSet(birth) == (1U << 3) && countSet(survival) == ((1U << 2) | (1U << 3));
}

}  // namespace tavimo
