#pragma once
// The drawn look of the three cells (off, on, any): a lamp of glass in a dark socket on a grey
// plate, lit from the upper left. It is the very shading that assets/draw_assets.py gives the
// pictures 0.bmp, 1.bmp and ack.bmp, worked out for each pixel of the size asked for: at 29
// pixels it is those pictures to the byte, and at any other size it is as sharp as that size
// allows, never a small picture blown up.

#include <QImage>

#include "controls/cell_pictures.h"

namespace tavimo {

// The side of the designed pictures, in pixels.
inline constexpr int kLampSide = 29;

// The cell drawn as a square picture of side pixels (RGB32).
QImage drawLamp(CellPicture kind, int side);

}  // namespace tavimo
