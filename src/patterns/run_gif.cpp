#include "patterns/run_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <map>

namespace tavimo {

namespace {

constexpr int kMostColours = 255;     // one index of 256 stays free for transparency
constexpr int kLongestDelay = 65535;  // the most a frame's delay field holds

// A rectangle of pixels, both ends included.
struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

// The two cell pictures as palette indices, and the palette.
struct IndexedCells {
    int side = 0;
    std::array<std::vector<GifByteType>, 2> cells;  // off, on: side * side indices each
    std::array<GifColorType, kMostColours + 1> palette{};
    int paletteSize = 2;          // a power of two: the fewer colours, the shorter the codes
    GifByteType transparent = 1;  // the index after the last colour
    Box differing;                // within a cell, the pixels that differ between off and on
};

Box differingPixels(const IndexedCells &indexed) {
    Box box{indexed.side, indexed.side, -1, -1};
    for (int y = 0; y < indexed.side; ++y)
        for (int x = 0; x < indexed.side; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * indexed.side + x;
            if (indexed.cells[0][i] != indexed.cells[1][i])
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
        }
    return box;
}

IndexedCells indexCells(const LampPictures &lamps, int scale) {
    IndexedCells indexed;
    const QImage pictures[2] = {cellPicture(lamps, false, scale), cellPicture(lamps, true, scale)};
    const int side = pictures[0].width();
    indexed.side = side;
    const std::size_t pixels = static_cast<std::size_t>(side) * side;
    std::vector<GifByteType> red(2 * pixels), green(2 * pixels), blue(2 * pixels);
    std::map<QRgb, GifByteType> exact;
    for (int c = 0; c < 2; ++c)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb rgb = pictures[c].pixel(x, y) & 0xFFFFFFU;
                const std::size_t i = c * pixels + static_cast<std::size_t>(y) * side + x;
                red[i] = static_cast<GifByteType>(qRed(rgb));
                green[i] = static_cast<GifByteType>(qGreen(rgb));
                blue[i] = static_cast<GifByteType>(qBlue(rgb));
                if (exact.size() <= kMostColours)
                    exact.emplace(rgb, static_cast<GifByteType>(exact.size()));
            }
    std::vector<GifByteType> all(2 * pixels);
    int colours = static_cast<int>(exact.size());
    if (colours <= kMostColours) {
        for (const auto &[rgb, index] : exact)
            indexed.palette[index] = {static_cast<GifByteType>(qRed(rgb)),
                                      static_cast<GifByteType>(qGreen(rgb)),
                                      static_cast<GifByteType>(qBlue(rgb))};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = exact.at(qRgb(red[i], green[i], blue[i]) & 0xFFFFFFU);
    } else {
        colours = kMostColours;
        GifQuantizeBuffer(static_cast<unsigned>(side), static_cast<unsigned>(2 * side), &colours,
                          red.data(), green.data(), blue.data(), all.data(),
                          indexed.palette.data());
    }
    indexed.cells[0].assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(pixels));
    indexed.cells[1].assign(all.begin() + static_cast<std::ptrdiff_t>(pixels), all.end());
    indexed.transparent = static_cast<GifByteType>(colours);
    while (indexed.paletteSize < colours + 1)
        indexed.paletteSize *= 2;
    indexed.differing = differingPixels(indexed);
    return indexed;
}

// A frame to write: the board it shows and for how long.
struct Frame {
    int board;  // index into the boards; -1: an empty frame that only lengthens the wait
    int delay;
};

std::vector<Frame> framesOf(const std::vector<Board> &boards, int delay) {
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const bool same = i > 0 && boards[i] == boards[i - 1];
        if (same && frames.back().delay + delay <= kLongestDelay)
            frames.back().delay += delay;
        else
            frames.push_back({same ? -1 : static_cast<int>(i), delay});
    }
    return frames;
}

int appendBytes(GifFileType *gif, const GifByteType *bytes, int length) {
    auto *out = static_cast<QByteArray *>(gif->UserData);
    out->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

class GifWriter {
public:
    GifWriter(QByteArray &out, const IndexedCells &cells) : cells_(cells) {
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
    bool putFrame(const Board *before, const Board *board, int delay);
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

    const IndexedCells &cells_;
    GifFileType *gif_ = nullptr;
    int error_ = 0;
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

// The pixels a frame must cover to turn before into board: the cells that differ, each only
// where its two pictures differ. Empty (right < left) when no cell differs.
Box changedPixels(const Board &before, const Board &board, const IndexedCells &cells) {
    Box box{cells.side * kBoardSide, cells.side * kBoardSide, -1, -1};
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x)
            if ((before(x, y) != 0) != (board(x, y) != 0)) {
                const int left = x * cells.side;
                const int top = y * cells.side;
                box = {std::min(box.left, left + cells.differing.left),
                       std::min(box.top, top + cells.differing.top),
                       std::max(box.right, left + cells.differing.right),
                       std::max(box.bottom, top + cells.differing.bottom)};
            }
    return box;
}

// Draws board over before: only the pixels that differ, everything else transparent. Without
// before, the whole board; without board, one transparent pixel that only takes time.
bool GifWriter::putFrame(const Board *before, const Board *board, int delay) {
    if (!putControl(delay))
        return false;
    const int side = cells_.side;
    Box box{0, 0, side * kBoardSide - 1, side * kBoardSide - 1};
    if (before != nullptr && board != nullptr)
        box = changedPixels(*before, *board, cells_);
    if (board == nullptr || box.right < box.left) {
        GifByteType pixel = cells_.transparent;
        return check(EGifPutImageDesc(gif_, 0, 0, 1, 1, false, nullptr)) &&
               check(EGifPutLine(gif_, &pixel, 1));
    }
    const int width = box.right - box.left + 1;
    const int height = box.bottom - box.top + 1;
    if (!check(EGifPutImageDesc(gif_, box.left, box.top, width, height, false, nullptr)))
        return false;
    std::vector<GifByteType> line(static_cast<std::size_t>(width));
    for (int py = box.top; py <= box.bottom; ++py) {
        const int y = py / side;
        const std::size_t rowInCell = static_cast<std::size_t>(py % side) * side;
        // The row goes cell by cell: from px to the end of its cell or of the box.
        for (int px = box.left; px <= box.right;) {
            const int x = px / side;
            const int end = std::min((x + 1) * side - 1, box.right);
            const std::size_t from = rowInCell + static_cast<std::size_t>(px - x * side);
            const auto count = static_cast<std::size_t>(end - px + 1);
            const GifByteType *now = cells_.cells[(*board)(x, y) != 0 ? 1 : 0].data() + from;
            GifByteType *out = line.data() + (px - box.left);
            if (before == nullptr || ((*before)(x, y) != 0) == ((*board)(x, y) != 0)) {
                if (before == nullptr)
                    std::copy(now, now + count, out);
                else
                    std::fill(out, out + count, cells_.transparent);
            } else {
                const GifByteType *was = cells_.cells[(*before)(x, y) != 0 ? 1 : 0].data() + from;
                for (std::size_t i = 0; i < count; ++i)
                    out[i] = was[i] == now[i] ? cells_.transparent : now[i];
            }
            px = end + 1;
        }
        if (!check(EGifPutLine(gif_, line.data(), width)))
            return false;
    }
    return true;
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
                       int delay, std::string *error) {
    scale = std::clamp(scale, 1, kLargestPictureScale);
    delay = std::clamp(delay, 0, kLongestDelay);
    const IndexedCells cells = indexCells(lamps, scale);
    QByteArray out;
    GifWriter writer(out, cells);
    bool good = writer.start(cells.side * kBoardSide);
    const Board *shown = nullptr;
    for (const Frame &frame : framesOf(boards, delay)) {
        if (!good)
            break;
        const Board *board = frame.board >= 0 ? &boards[frame.board] : nullptr;
        good = writer.putFrame(shown, board, frame.delay);
        if (board != nullptr)
            shown = board;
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
