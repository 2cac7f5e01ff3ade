#pragma once
// The designed area at a zoom. Every control remembers its designed rectangle (pixels at 100 %,
// from its twips); a zoom multiplies each number of it by one factor, rounded, and the fonts,
// the cell pictures and the focus ring with it. At 100 % everything is as designed.

#include <QRect>
#include <QSize>
#include <array>

class QAbstractButton;
class QWidget;

namespace tavimo {

// The zooms of the designed area, in per cent, smallest first.
inline constexpr std::array<int, 7> kZoomPercents{100, 125, 150, 200, 250, 300, 400};

// Whether percent is one of kZoomPercents.
bool isZoom(int percent);
// The zoom `by` places along kZoomPercents from percent, kept within the list.
int zoomAlong(int percent, int by);
// The largest zoom at which a designed size fits within room; 100 when none does.
int largestZoomWithin(const QSize &designed, const QSize &room);

// A designed length, size or rectangle at zoom percent: each number times the factor, rounded
// (halves up).
int zoomed(int designed, int percent);
QSize zoomed(const QSize &designed, int percent);
QRect zoomed(const QRect &designed, int percent);

// Puts widget at its designed rectangle (pixels at 100 %, relative to its container), which
// later zooms scale.
void placeDesigned(QWidget *widget, const QRect &designed);
// Sets the size of the picture on a cell button at 100 %, which later zooms scale.
void setDesignedIconSize(QAbstractButton *cell, const QSize &size);
// Shows the designed controls inside area at zoom percent: their places and sizes, the area's
// font (and so theirs: captions that did not fit are fitted again), the pictures of the cells
// and their focus rings. The area's own size is its owner's to set.
void zoomDesignedArea(QWidget *area, int percent);

}  // namespace tavimo
