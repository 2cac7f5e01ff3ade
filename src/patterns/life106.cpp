#include "patterns/life106.h"

#include <algorithm>
#include <vector>

#include "patterns/text_lines.h"

namespace tavimo {

namespace {

using namespace patterns_detail;

struct Cell {
    std::int64_t x;
    std::int64_t y;
};

// Reads a signed integer at offset i of text into value; the offset after it, or nothing
// with the error when there is none there or it is too large.
std::optional<PatternReadError> readCoordinate(const TextLine &line, std::size_t &i,
                                               std::int64_t &value) {
    const std::string_view text = line.text;
    const std::size_t start = i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (i == text.size() || !isDigit(text[i]))
        return errorAt(PatternProblem::BadCoordinates, line, i);
    std::int64_t magnitude = 0;
    while (i < text.size() && isDigit(text[i])) {
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLargestNumber + 1);
        ++i;
    }
    if (magnitude > kLargestNumber)
        return errorAt(PatternProblem::BadNumber, line, start,
                       std::string(text.substr(start, i - start)));
    value = negative ? -magnitude : magnitude;
    return std::nullopt;
}

}  // namespace

PatternReadResult readLife106(std::string_view text) {
    LineReader lines(text);
    TextLine line;
    bool headerSeen = false;
    std::vector<Cell> cells;
    Cell low{0, 0};
    Cell high{0, 0};
    std::optional<PatternReadError> firstOutside;
    while (lines.next(line)) {
        const std::string_view trimmed = trimEnd(line.text);
        const std::size_t first = skipBlanks(trimmed, 0);
        if (first == trimmed.size())
            continue;
        if (!headerSeen) {
            if (trimmed.substr(first) == kLife106Header) {
                headerSeen = true;
                continue;
            }
            if (trimmed.substr(first).starts_with("#Life"))
                return refused(errorAt(PatternProblem::UnsupportedFormat, line, first,
                                       std::string(trimmed.substr(first))));
            return refused(
                errorAt(PatternProblem::MissingHeader, line, first, std::string(kLife106Header)));
        }
        if (trimmed[first] == '#')
            continue;
        Cell cell{0, 0};
        std::size_t i = first;
        if (auto error = readCoordinate(line, i, cell.x))
            return refused(*error);
        if (i == trimmed.size() || !isBlank(trimmed[i]))
            return refused(errorAt(PatternProblem::BadCoordinates, line, i));
        i = skipBlanks(trimmed, i);
        if (auto error = readCoordinate(line, i, cell.y))
            return refused(*error);
        if (i != trimmed.size())
            return refused(errorAt(PatternProblem::BadCoordinates, line, i));
        if (cells.empty()) {
            low = high = cell;
        } else {
            low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
            high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
        }
        if ((high.x - low.x >= kBoardSide || high.y - low.y >= kBoardSide) && !firstOutside)
            firstOutside = errorAt(PatternProblem::TooLarge, line, first);
        if (!firstOutside)
            cells.push_back(cell);  // at most one per line of the text
    }
    if (!headerSeen)
        return refused(PatternReadError{});
    if (firstOutside) {
        firstOutside->width = high.x - low.x + 1;
        firstOutside->height = high.y - low.y + 1;
        return refused(*firstOutside);
    }
    Board board;
    for (const Cell &cell : cells)
        board(static_cast<int>(cell.x - low.x), static_cast<int>(cell.y - low.y)) = 1;
    PatternReadResult result;
    result.pattern = PatternContent{board, false};
    return result;
}

}  // namespace tavimo
