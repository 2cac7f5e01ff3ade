#pragma once
// A board file written by type, for the window's "書き出す…" and the command line's export alike:
// RLE, plain text (.cells), a PNG of the lamps, an SVG for print, an animated GIF of a run, or
// a C header. The caller brings what only it can: the boards of the run (from the trial step),
// the condition records (from the link's encoding) and the lamp pictures.

#include <QByteArray>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"
#include "patterns/board_picture.h"
#include "patterns/c_header.h"
#include "patterns/run_gif.h"

namespace tavimo {

enum class ExportFormat { Rle, PlainText, Png, Svg, Gif, CHeader };

// Every format, in the order the export dialog offers them.
inline constexpr std::array<ExportFormat, 6> kExportFormats = {
    ExportFormat::Rle, ExportFormat::PlainText, ExportFormat::Png,
    ExportFormat::Svg, ExportFormat::Gif,       ExportFormat::CHeader};

// The suffix of a file of format, without its dot: "rle", "cells", "png", "svg", "gif", "h".
std::string_view exportSuffix(ExportFormat format);
// The format whose suffix ends fileName, in any case; nothing for another suffix.
std::optional<ExportFormat> exportFormatOfFileName(std::string_view fileName);

// Everything a board file is written from; each format reads only what its comment names.
struct BoardExport {
    ExportFormat format = ExportFormat::Rle;
    Project project;          // the board (all), the mode (Rle), the conditions (CHeader)
    std::string sourceName;   // the project's file name without its folder (Rle, CHeader)
    std::string patternName;  // the pattern's name: PlainText's "!Name:", Svg's title
    int scale = 1;            // Png, Gif: 1..kLargestPictureScale
    LampPictures lamps;       // Png, Gif
    std::vector<Board> run;   // Gif: the boards of the run, the project's board first
    int delay = 20;           // Gif: hundredths of a second a frame
    RowBitOrder bitOrder = RowBitOrder::LeftmostInBit7;  // CHeader
    ConditionRecordFunction record;                      // CHeader
};

// The file's bytes. Empty only for a GIF: with giflib's reason in *error when it failed, or
// with an empty *error when progress stopped it.
QByteArray exportBytes(const BoardExport &board, std::string *error = nullptr,
                       const GifProgress &progress = {});

}  // namespace tavimo
