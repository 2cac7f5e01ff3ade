#include "patterns/board_export.h"

#include <algorithm>
#include <cctype>

#include "patterns/plain_text.h"
#include "patterns/rle_format.h"

namespace tavimo {

namespace {

QByteArray bytesOf(const std::string &text) {
    return QByteArray::fromStdString(text);
}

}  // namespace

std::string_view exportSuffix(ExportFormat format) {
    switch (format) {
        case ExportFormat::Rle:
            return "rle";
        case ExportFormat::PlainText:
            return "cells";
        case ExportFormat::Png:
            return "png";
        case ExportFormat::Svg:
            return "svg";
        case ExportFormat::Gif:
            return "gif";
        case ExportFormat::CHeader:
            break;
    }
    return "h";
}

std::optional<ExportFormat> exportFormatOfFileName(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    const std::size_t slash = fileName.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::nullopt;
    std::string suffix(fileName.substr(dot + 1));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const ExportFormat format : kExportFormats)
        if (suffix == exportSuffix(format))
            return format;
    return std::nullopt;
}

QByteArray exportBytes(const BoardExport &board, std::string *error, const GifProgress &progress) {
    const Board &cells = board.project.board;
    switch (board.format) {
        case ExportFormat::Rle:
            return bytesOf(writeRle(cells, board.project.mode, board.sourceName));
        case ExportFormat::PlainText:
            return bytesOf(writePlainText(cells, board.patternName));
        case ExportFormat::Png:
            return boardPng(cells, board.lamps, board.scale);
        case ExportFormat::Svg:
            return boardSvg(cells, board.patternName);
        case ExportFormat::Gif:
            return writeRunGif(board.run.empty() ? std::vector<Board>{cells} : board.run,
                               board.lamps, board.scale, board.delay, error, progress);
        case ExportFormat::CHeader:
            break;
    }
    return bytesOf(writeCHeader(board.project, board.bitOrder, board.record, board.sourceName));
}

}  // namespace tavimo
