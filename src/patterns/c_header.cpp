#include "patterns/c_header.h"

#include <cstdint>
#include <cstdio>

#include "patterns/rle_format.h"
#include "patterns/text_lines.h"

namespace tavimo {

namespace {

constexpr int kDevicePages = 9;  // the device takes the conditions of pages 1..9

std::string hex(std::uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

int rowBits(const Board &board, int y, RowBitOrder order) {
    int bits = 0;
    for (int x = 0; x < kBoardSide; ++x)
        if (board(x, y) != 0)
            bits |= order == RowBitOrder::LeftmostInBit7 ? 0x80 >> x : 1 << x;
    return bits;
}

std::string rowDrawing(const Board &board, int y) {
    std::string drawing;
    for (int x = 0; x < kBoardSide; ++x)
        drawing += board(x, y) != 0 ? '#' : '.';
    return drawing;
}

const char *actionWord(Action action) {
    switch (action) {
        case Action::On:
            return "turn on";
        case Action::Off:
            return "turn off";
        case Action::Invert:
            return "invert";
        case Action::Random:
            return "random";
        case Action::Nothing:
            break;
    }
    return "nothing";
}

char patternCell(Value value) {
    return value == kPatternOff ? '.' : value == kPatternOn ? '#' : '*';
}

void putRows(std::string &out, const Board &board, RowBitOrder order) {
    out += order == RowBitOrder::LeftmostInBit7
               ? "/* The rows of the board, top row first. Bit 7 of a row is its leftmost lamp\n"
               : "/* The rows of the board, top row first. Bit 0 of a row is its leftmost lamp\n";
    out += "   (column 0); a set bit is a lamp that is on. */\n";
    out += "static const uint8_t tavimo_rows[8] = {\n";
    std::uint64_t whole = 0;
    for (int y = 0; y < kBoardSide; ++y) {
        const int bits = rowBits(board, y, order);
        out += "    " + hex(static_cast<std::uint64_t>(bits), 2) + ", /* " + rowDrawing(board, y) +
               " */\n";
        const int shift = order == RowBitOrder::LeftmostInBit7 ? 8 * (kBoardSide - 1 - y) : 8 * y;
        whole |= static_cast<std::uint64_t>(bits) << shift;
    }
    out += "};\n\n";
    out += order == RowBitOrder::LeftmostInBit7
               ? "/* The same rows as one number, the top row in the highest byte. */\n"
               : "/* The same rows as one number, the top row in the lowest byte: bit 8 * y + x\n"
                 "   is column x of row y. */\n";
    out += "static const uint64_t tavimo_board = UINT64_C(" + hex(whole, 16) + ");\n\n";
}

void putConditions(std::string &out, const ConditionSet &conditions,
                   const ConditionRecordFunction &record) {
    std::vector<int> pages;
    for (int page = kDevicePages; page >= 1; --page)
        if (conditions.actions[page] != Action::Nothing)
            pages.push_back(page);
    std::string leftOut;
    for (int page = kDevicePages + 1; page <= kLastPage; ++page)
        if (conditions.actions[page] != Action::Nothing)
            leftOut += ' ' + std::to_string(page);
    if (!leftOut.empty())
        out +=
            "/* Pages in use that the device does not take (it takes pages 1 to 9), left\n"
            "   out:" +
            leftOut + ". */\n";
    const std::string count = std::to_string(pages.size());
    out +=
        "/* The conditions in use, as the transfer sends them: six characters each, the\n"
        "   highest page first. In a pattern, # is a lamp that must be on, . one that must\n"
        "   be off, and * one that may be either; the action applies to the middle lamp. */\n";
    out += "#define TAVIMO_CONDITION_COUNT " + count + "\n";
    if (pages.empty())
        return;
    out += "static const char tavimo_conditions[" + count + "][7] = {\n";
    for (int page : pages) {
        const Pattern &pattern = conditions.patterns[page];
        out += "    /* page " + std::to_string(page) + ", " + actionWord(conditions.actions[page]) +
               ":\n";
        for (int r = 0; r < kPatternSide; ++r) {
            out += "         ";
            for (int c = 0; c < kPatternSide; ++c)
                out += std::string(c > 0 ? " " : "") + patternCell(pattern(c, r));
            out += r + 1 < kPatternSide ? "\n" : "  */\n";
        }
        out += "    \"" + record(pattern, conditions.actions[page]) + "\",\n";
    }
    out += "};\n";
}

}  // namespace

std::string writeCHeader(const Project &project, RowBitOrder order,
                         const ConditionRecordFunction &record, std::string_view sourceName) {
    std::string out = "/* The board";
    out += project.mode == Mode::Normal ? " and the conditions" : "";
    if (!sourceName.empty())
        out += " of " + patterns_detail::singleLine(sourceName);
    out += ", written by " + std::string(kProgramName) + ". */\n";
    out += "#ifndef TAVIMO_BOARD_H\n#define TAVIMO_BOARD_H\n\n#include <stdint.h>\n\n";
    putRows(out, project.board, order);
    if (project.mode == Mode::Life) {
        out +=
            "/* Life mode: the device steps the board by the life rule (B3/S23), its edges\n"
            "   joined as a torus; no conditions are sent. */\n";
        out += "#define TAVIMO_LIFE_MODE 1\n#define TAVIMO_CONDITION_COUNT 0\n";
    } else {
        out += "#define TAVIMO_LIFE_MODE 0\n";
        putConditions(out, project.conditions, record);
    }
    out += "\n#endif /* TAVIMO_BOARD_H */\n";
    return out;
}

}  // namespace tavimo
