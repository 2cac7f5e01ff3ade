#pragma once
// The two cell pictures of an animated GIF as palette indices: the colours of the pictures, or,
// when they hold more than a GIF's 255, a palette from giflib's quantizer with each pixel given
// its nearest colour there, or its left or upper neighbour's colour when that is as close as
// the quantizer's own mapping comes. Shaded lamps then repeat indices along their rows, which
// giflib's LZW compresses much better, and they look closer to the pictures than the
// quantizer's own mapping; the palette then keeps only the colours the pixels use, so that
// LZW's codes are as short as they allow. A pixel that both pictures share gets the same index
// in both, so a lamp that switches changes only where its two pictures differ.

#include <gif_lib.h>

#include <array>
#include <vector>

#include "patterns/board_picture.h"

namespace tavimo::patterns_detail {

inline constexpr int kMostGifColours = 255;  // one index of 256 stays free for transparency

// A rectangle of pixels, both ends included; empty when right < left.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

struct IndexedCells {
    int side = 0;                                   // pixels of a cell's side
    std::array<std::vector<GifByteType>, 2> cells;  // off, on: side * side indices, row by row
    std::array<GifColorType, kMostGifColours + 1> palette{};
    int paletteSize = 2;          // a power of two: the fewer colours, the shorter the codes
    GifByteType transparent = 1;  // the index after the last colour
    PixelBox differing;           // within a cell, the pixels that differ between off and on
};

// The cell pictures of lamps at scale (1..4), as cellPicture draws them, in palette indices.
IndexedCells indexCells(const LampPictures &lamps, int scale);

}  // namespace tavimo::patterns_detail
