#include "patterns/run_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "patterns/gif_palette.h"
#include "patterns/pattern_texts.h"

namespace tavimo {

namespace {

constexpr int kLongestDelay = 65535;  // the most a frame's delay field holds

using patterns_detail::IndexedCells;
using Box = patterns_detail::PixelBox;

// The lamps a board lights: bit n for cell n. The pictures show nothing else of a board.
std::uint64_t litCells(const Board &board) {
    std::uint64_t lit = 0;
    for (int n = 0; n < kBoardCells; ++n)
        if (board.at(n) != 0)
            lit |= std::uint64_t{1} << n;
    return lit;
}

// A frame to write: the lamps it shows and for how long.
struct Frame {
    std::uint64_t lit = 0;
    bool empty = false;  // shows nothing new, only lengthens the wait
    int delay = 0;
};

std::vector<Frame> framesOf(const std::vector<Board> &boards, int delay) {
    std::vector<Frame> frames;
    for (const Board &board : boards) {
        const std::uint64_t lit = litCells(board);
        const bool same = !frames.empty() && frames.back().lit == lit;
        if (same && frames.back().delay + delay <= kLongestDelay)
            frames.back().delay += delay;
        else
            frames.push_back({lit, same, delay});
    }
    return frames;
}

bool isLit(std::uint64_t lit, int x, int y) {
    return (lit >> (y * kBoardSide + x)) & 1U;
}

int appendBytes(GifFileType *gif, const GifByteType *bytes, int length) {
    auto *out = static_cast<QByteArray *>(gif->UserData);
    out->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// Writes the frames with giflib. A frame that makes the same change as an earlier one (the
// same lamps before and after, as a looping run makes again and again) repeats the bytes that
// giflib wrote for that one: the same pixels always give the same bytes.
class GifWriter {
public:
    GifWriter(QByteArray &out, const IndexedCells &cells) : out_(out), cells_(cells) {
        int code = 0;
        gif_ = EGifOpen(&out, appendBytes, &code);
        error_ = code;
    }
    ~GifWriter() {
        if (gif_ != nullptr)
            EGifCloseFile(gif_, nullptr);
    }
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;

    bool start(int canvas);
    // The first frame (before empty) draws every lamp; the others only what changed.
    bool putFrame(const std::optional<std::uint64_t> &before, const Frame &frame);
    bool finish();
    std::string errorText() const {
        const char *text = GifErrorString(error_);
        return text != nullptr ? text : "giflib error " + std::to_string(error_);
    }

private:
    bool check(int result) {
        if (result == GIF_ERROR)
            error_ = gif_->Error;
        return result != GIF_ERROR;
    }
    bool putControl(int delay);
    bool putImage(const std::optional<std::uint64_t> &before, std::uint64_t lit);
    void fillLine(std::vector<GifByteType> &line, const Box &box, int py,
                  const std::optional<std::uint64_t> &before, std::uint64_t lit) const;

    QByteArray &out_;
    const IndexedCells &cells_;
    GifFileType *gif_ = nullptr;
    int error_ = 0;
    // Where the image of each change written so far lies in out_: its offset and length.
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::pair<qsizetype, qsizetype>> written_;
};

bool GifWriter::start(int canvas) {
    if (gif_ == nullptr)
        return false;
    EGifSetGifVersion(gif_, true);
    ColorMapObject *map = GifMakeMapObject(cells_.paletteSize, cells_.palette.data());
    const bool screen = check(EGifPutScreenDesc(gif_, canvas, canvas, 8, 0, map));
    GifFreeMapObject(map);
    if (!screen)
        return false;
    const GifByteType loopForEver[] = {1, 0, 0};
    return check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE)) &&
           check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0")) &&
           check(EGifPutExtensionBlock(gif_, 3, loopForEver)) &&
           check(EGifPutExtensionTrailer(gif_));
}

bool GifWriter::putControl(int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    control.TransparentColor = cells_.transparent;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    return check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension));
}

// The pixels a frame must cover to turn the lamps before into lit: the cells that differ,
// each only where its two pictures differ. Empty when no cell differs.
Box changedPixels(std::uint64_t before, std::uint64_t lit, const IndexedCells &cells) {
    Box box{cells.side * kBoardSide, cells.side * kBoardSide, -1, -1};
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x)
            if (isLit(before, x, y) != isLit(lit, x, y)) {
                const int left = x * cells.side;
                const int top = y * cells.side;
                box = {std::min(box.left, left + cells.differing.left),
                       std::min(box.top, top + cells.differing.top),
                       std::max(box.right, left + cells.differing.right),
                       std::max(box.bottom, top + cells.differing.bottom)};
            }
    return box;
}

bool GifWriter::putFrame(const std::optional<std::uint64_t> &before, const Frame &frame) {
    if (!putControl(frame.delay))
        return false;
    if (frame.empty) {  // one transparent pixel that only takes time
        GifByteType pixel = cells_.transparent;
        return check(EGifPutImageDesc(gif_, 0, 0, 1, 1, false, nullptr)) &&
               check(EGifPutLine(gif_, &pixel, 1));
    }
    if (!before)
        return putImage(before, frame.lit);
    const std::pair change{*before, frame.lit};
    if (const auto found = written_.find(change); found != written_.end()) {
        out_.append(out_.sliced(found->second.first, found->second.second));
        return true;
    }
    const qsizetype start = out_.size();
    if (!putImage(before, frame.lit))
        return false;
    written_[change] = {start, out_.size() - start};
    return true;
}

// Draws lit over before: only the pixels that differ, everything else transparent; without
// before, the whole board. Once the last line is in, giflib has written the whole image.
bool GifWriter::putImage(const std::optional<std::uint64_t> &before, std::uint64_t lit) {
    const int side = cells_.side;
    Box box{0, 0, side * kBoardSide - 1, side * kBoardSide - 1};
    if (before)
        box = changedPixels(*before, lit, cells_);
    if (box.right < box.left)
        box = {0, 0, 0, 0};  // nothing changed: one transparent pixel
    const int width = box.right - box.left + 1;
    const int height = box.bottom - box.top + 1;
    if (!check(EGifPutImageDesc(gif_, box.left, box.top, width, height, false, nullptr)))
        return false;
    std::vector<GifByteType> line(static_cast<std::size_t>(width));
    for (int py = box.top; py <= box.bottom; ++py) {
        fillLine(line, box, py, before, lit);
        if (!check(EGifPutLine(gif_, line.data(), width)))
            return false;
    }
    return true;
}

// Row py of the image, cell by cell: from px to the end of its cell or of the box.
void GifWriter::fillLine(std::vector<GifByteType> &line, const Box &box, int py,
                         const std::optional<std::uint64_t> &before, std::uint64_t lit) const {
    const int side = cells_.side;
    const int y = py / side;
    const std::size_t rowInCell = static_cast<std::size_t>(py % side) * side;
    for (int px = box.left; px <= box.right;) {
        const int x = px / side;
        const int end = std::min((x + 1) * side - 1, box.right);
        const std::size_t from = rowInCell + static_cast<std::size_t>(px - x * side);
        const auto count = static_cast<std::size_t>(end - px + 1);
        const GifByteType *now = cells_.cells[isLit(lit, x, y) ? 1 : 0].data() + from;
        GifByteType *out = line.data() + (px - box.left);
        if (!before) {
            std::copy(now, now + count, out);
        } else if (isLit(*before, x, y) == isLit(lit, x, y)) {
            std::fill(out, out + count, cells_.transparent);
        } else {
            const GifByteType *was = cells_.cells[isLit(*before, x, y) ? 1 : 0].data() + from;
            for (std::size_t i = 0; i < count; ++i)
                out[i] = was[i] == now[i] ? cells_.transparent : now[i];
        }
        px = end + 1;
    }
}

bool GifWriter::finish() {
    const int result = EGifCloseFile(gif_, &error_);
    gif_ = nullptr;
    return result != GIF_ERROR;
}

}  // namespace

int frameDelayForSpeed(int stepsPerSecond) {
    if (stepsPerSecond <= 0)
        return 100;
    return std::clamp((100 + stepsPerSecond / 2) / stepsPerSecond, 2, kLongestDelay);
}

QByteArray writeRunGif(const std::vector<Board> &boards, const LampPictures &lamps, int scale,
                       int delay, std::string *error, const GifProgress &progress,
                       qsizetype largest) {
    scale = std::clamp(scale, 1, kLargestPictureScale);
    delay = std::clamp(delay, 0, kLongestDelay);
    const IndexedCells cells = patterns_detail::indexCells(lamps, scale);
    const std::vector<Frame> frames = framesOf(boards, delay);
    QByteArray out;
    GifWriter writer(out, cells);
    bool good = writer.start(cells.side * kBoardSide);
    std::optional<std::uint64_t> shown;
    for (std::size_t i = 0; good && i < frames.size(); ++i) {
        if (progress && !progress(static_cast<int>(i), static_cast<int>(frames.size()))) {
            if (error != nullptr)
                error->clear();
            return {};
        }
        good = writer.putFrame(shown, frames[i]);
        shown = frames[i].lit;
        if (out.size() > largest) {
            if (error != nullptr)
                *error = gifTooLargeText(largest).toStdString();
            return {};
        }
    }
    good = good && writer.finish();
    if (!good) {
        if (error != nullptr)
            *error = writer.errorText();
        return {};
    }
    return out;
}

}  // namespace tavimo
