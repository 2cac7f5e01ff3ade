#pragma once
// The board as a picture: lamps on raised cells as the window shows them, at 1x to 4x, for a
// PNG file or the clipboard; and a drawing of the board for print, as SVG.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <string_view>

#include "model/board.h"

namespace tavimo {

inline constexpr int kLampPitch = 33;  // pixels of one cell at 1x, as on screen
inline constexpr int kLargestPictureScale = 4;

// How a cell looks: the pictures of an off and an on lamp (the window's cell pictures, as the
// caller has them) on a cell face of colour face.
struct LampPictures {
    QImage off;
    QImage on;
    QColor face{192, 192, 192};
};

// One cell at scale (1..4): a raised square of kLampPitch * scale pixels with the lamp in
// its middle, its pixels made scale times larger (a lamp picture too large for the cell is
// shrunk to fit).
QImage cellPicture(const LampPictures &lamps, bool on, int scale);

// The board at scale (1..4): 8 x 8 cells, every non-zero cell lit.
QImage boardPicture(const Board &board, const LampPictures &lamps, int scale);

// boardPicture as a PNG file's bytes.
QByteArray boardPng(const Board &board, const LampPictures &lamps, int scale);

// The board as an SVG drawing for print, 66 mm square: a circle a lamp, filled where it is
// on; title names it for readers of the file.
QByteArray boardSvg(const Board &board, std::string_view title);

}  // namespace tavimo
