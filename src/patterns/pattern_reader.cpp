#include "patterns/pattern_reader.h"

#include "patterns/life106.h"
#include "patterns/plain_text.h"
#include "patterns/rle_format.h"
#include "patterns/text_lines.h"

namespace tavimo {

namespace {

using namespace patterns_detail;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

// Whether line is written in RLE's cell items alone, as the body of an RLE text is.
bool looksLikeRleCells(std::string_view line) {
    bool tag = false;
    for (char c : line) {
        if (c == 'b' || c == 'o' || c == '$' || c == '!')
            tag = true;
        else if (!isDigit(c) && !isBlank(c))
            return false;
    }
    return tag;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

PatternFormat detectPatternFormat(std::string_view text) {
    LineReader lines(withoutByteOrderMark(text));
    TextLine line;
    while (lines.next(line)) {
        const std::string_view content = line.text.substr(skipBlanks(line.text, 0));
        if (content.empty())
            continue;
        if (content.starts_with("#Life"))
            return PatternFormat::Life106;
        if (content.starts_with('!'))
            return PatternFormat::PlainText;
        if (content.starts_with('#') || looksLikeRleCells(content))
            return PatternFormat::Rle;
        if (content.starts_with('x') && content.substr(skipBlanks(content, 1)).starts_with('='))
            return PatternFormat::Rle;
        return PatternFormat::CellRows;
    }
    return PatternFormat::CellRows;
}

std::optional<PatternFormat> formatOfFileName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string suffix = lowered(fileName.substr(dot + 1));
    if (suffix == "rle")
        return PatternFormat::Rle;
    if (suffix == "cells")
        return PatternFormat::PlainText;
    if (suffix == "lif" || suffix == "life")
        return PatternFormat::Life106;
    return std::nullopt;
}

PatternReadResult readPattern(std::string_view text, PatternFormat format) {
    text = withoutByteOrderMark(text);
    switch (format) {
        case PatternFormat::Rle:
            return readRle(text);
        case PatternFormat::PlainText:
            return readPlainText(text);
        case PatternFormat::Life106:
            return readLife106(text);
        case PatternFormat::CellRows:
            break;
    }
    return readCellRows(text);
}

PatternReadResult readAnyPattern(std::string_view text) {
    return readPattern(text, detectPatternFormat(text));
}

PatternReadResult readPatternFile(std::string_view fileName, std::string_view text) {
    return readPattern(text, formatOfFileName(fileName).value_or(detectPatternFormat(text)));
}

}  // namespace tavimo
