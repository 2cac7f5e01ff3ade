#pragma once
// An animated GIF of a run: one frame a board, written with giflib. The colours are those of
// the two cell pictures (reduced to 255 when there are more, see patterns/gif_palette.h), and
// every frame after the first holds only the pixels that changed, the rest left transparent,
// so a long run stays small; a change made again (as a looping run does) costs no encoding.

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

#include "model/board.h"
#include "patterns/board_picture.h"

namespace tavimo {

// How long a frame shows, in hundredths of a second, at a run speed in steps per second:
// as long as a step of the run takes, and at least 2 (shorter ones viewers slow down).
int frameDelayForSpeed(int stepsPerSecond);

// The most bytes a GIF of a run may take: a long run of large lamps that change all over can
// ask for gigabytes, which the GIF would hold in memory before it is written.
inline constexpr qsizetype kLargestRunGifBytes = qsizetype{256} * 1024 * 1024;

// The GIF of boards, the first board first, each shown for delay hundredths of a second, at
// scale (1..4) as boardPicture draws it, looping for ever. A board that lights the same lamps
// as the one before lengthens the frame before instead of adding one. Empty bytes, with
// *error set to the reason (giflib's, or that the GIF would pass largest bytes), when it
// fails; empty bytes and an empty *error when progress, told before each frame how many of
// all were written, answers false.
using GifProgress = std::function<bool(int written, int frames)>;
QByteArray writeRunGif(const std::vector<Board> &boards, const LampPictures &lamps, int scale,
                       int delay, std::string *error = nullptr, const GifProgress &progress = {},
                       qsizetype largest = kLargestRunGifBytes);

}  // namespace tavimo
