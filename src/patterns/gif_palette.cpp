#include "patterns/gif_palette.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace tavimo::patterns_detail {

namespace {

// giflib's quantizer keeps five bits of each channel, so its own mapping is off by up to 7 in
// a channel; a neighbour's colour that close serves as well.
constexpr int kNeighbourTolerance = 7;

// The pixels of the two pictures, off first, each picture row by row.
struct Pixels {
    int side = 0;
    std::vector<QRgb> rgb;  // 2 * side * side

    std::size_t at(int picture, int x, int y) const {
        return static_cast<std::size_t>(picture) * side * side +
               static_cast<std::size_t>(y) * side + x;
    }
};

Pixels pixelsOf(const LampPictures &lamps, int scale) {
    const QImage pictures[2] = {cellPicture(lamps, false, scale), cellPicture(lamps, true, scale)};
    Pixels pixels;
    pixels.side = pictures[0].width();
    pixels.rgb.resize(2 * static_cast<std::size_t>(pixels.side) * pixels.side);
    for (int c = 0; c < 2; ++c)
        for (int y = 0; y < pixels.side; ++y)
            for (int x = 0; x < pixels.side; ++x)
                pixels.rgb[pixels.at(c, x, y)] = pictures[c].pixel(x, y) & 0xFFFFFFU;
    return pixels;
}

GifColorType colourOf(QRgb rgb) {
    return {static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
            static_cast<GifByteType>(qBlue(rgb))};
}

// The largest difference in one channel between a palette colour and a pixel.
int distance(const GifColorType &colour, QRgb rgb) {
    return std::max({std::abs(colour.Red - qRed(rgb)), std::abs(colour.Green - qGreen(rgb)),
                     std::abs(colour.Blue - qBlue(rgb))});
}

// Indices for pixels of more colours than a palette holds: the palette from giflib's
// quantizer, then each pixel mapped as the header says.
class PaletteMapping {
public:
    PaletteMapping(const Pixels &pixels, IndexedCells &indexed, int &colours)
        : pixels_(pixels), indexed_(indexed) {
        std::vector<GifByteType> red, green, blue;
        for (const QRgb rgb : pixels.rgb) {
            red.push_back(static_cast<GifByteType>(qRed(rgb)));
            green.push_back(static_cast<GifByteType>(qGreen(rgb)));
            blue.push_back(static_cast<GifByteType>(qBlue(rgb)));
        }
        std::vector<GifByteType> unused(pixels.rgb.size());
        colours = kMostGifColours;
        GifQuantizeBuffer(static_cast<unsigned>(pixels.side),
                          static_cast<unsigned>(2 * pixels.side), &colours, red.data(),
                          green.data(), blue.data(), unused.data(), indexed.palette.data());
        colours_ = colours;
    }

    std::vector<GifByteType> map() {
        std::vector<GifByteType> indices(pixels_.rgb.size());
        const int side = pixels_.side;
        for (int c = 0; c < 2; ++c)
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const std::size_t i = pixels_.at(c, x, y);
                    const QRgb rgb = pixels_.rgb[i];
                    const std::size_t offAt = pixels_.at(0, x, y);
                    if (c == 1 && pixels_.rgb[offAt] == rgb)
                        indices[i] = indices[offAt];
                    else if (x > 0 && isClose(indices[i - 1], rgb))
                        indices[i] = indices[i - 1];
                    else if (y > 0 && isClose(indices[i - side], rgb))
                        indices[i] = indices[i - side];
                    else
                        indices[i] = nearest(rgb);
                }
        return indices;
    }

private:
    bool isClose(GifByteType index, QRgb rgb) const {
        return distance(indexed_.palette[index], rgb) <= kNeighbourTolerance;
    }

    GifByteType nearest(QRgb rgb) {
        if (const auto found = nearest_.find(rgb); found != nearest_.end())
            return found->second;
        int best = 0;
        int bestSquares = 1 << 30;
        for (int k = 0; k < colours_; ++k) {
            const GifColorType &colour = indexed_.palette[k];
            const int r = colour.Red - qRed(rgb);
            const int g = colour.Green - qGreen(rgb);
            const int b = colour.Blue - qBlue(rgb);
            const int squares = r * r + g * g + b * b;
            if (squares < bestSquares) {
                best = k;
                bestSquares = squares;
            }
        }
        return nearest_[rgb] = static_cast<GifByteType>(best);
    }

    const Pixels &pixels_;
    IndexedCells &indexed_;
    int colours_ = 0;
    std::unordered_map<QRgb, GifByteType> nearest_;
};

// Renumbers the indices that all holds in the order they first appear, palette and all,
// so that colours of the palette that no pixel uses take no room; returns how many remain.
int keepUsedColours(std::vector<GifByteType> &all,
                    std::array<GifColorType, kMostGifColours + 1> &palette) {
    std::array<int, kMostGifColours + 1> renumbered;
    renumbered.fill(-1);
    std::array<GifColorType, kMostGifColours + 1> used{};
    int count = 0;
    for (GifByteType &index : all) {
        if (renumbered[index] < 0) {
            used[count] = palette[index];
            renumbered[index] = count++;
        }
        index = static_cast<GifByteType>(renumbered[index]);
    }
    palette = used;
    return count;
}

PixelBox differingPixels(const IndexedCells &indexed) {
    PixelBox box{indexed.side, indexed.side, -1, -1};
    for (int y = 0; y < indexed.side; ++y)
        for (int x = 0; x < indexed.side; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * indexed.side + x;
            if (indexed.cells[0][i] != indexed.cells[1][i])
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
        }
    return box;
}

}  // namespace

IndexedCells indexCells(const LampPictures &lamps, int scale) {
    const Pixels pixels = pixelsOf(lamps, scale);
    IndexedCells indexed;
    indexed.side = pixels.side;
    std::map<QRgb, GifByteType> exact;
    for (const QRgb rgb : pixels.rgb)
        if (exact.size() <= kMostGifColours)
            exact.emplace(rgb, static_cast<GifByteType>(exact.size()));
    int colours = static_cast<int>(exact.size());
    std::vector<GifByteType> all(pixels.rgb.size());
    if (colours <= kMostGifColours) {
        for (const auto &[rgb, index] : exact)
            indexed.palette[index] = colourOf(rgb);
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = exact.at(pixels.rgb[i]);
    } else {
        all = PaletteMapping(pixels, indexed, colours).map();
        colours = keepUsedColours(all, indexed.palette);
    }
    const auto half = static_cast<std::ptrdiff_t>(all.size() / 2);
    indexed.cells[0].assign(all.begin(), all.begin() + half);
    indexed.cells[1].assign(all.begin() + half, all.end());
    indexed.transparent = static_cast<GifByteType>(colours);
    while (indexed.paletteSize < colours + 1)
        indexed.paletteSize *= 2;
    indexed.differing = differingPixels(indexed);
    return indexed;
}

}  // namespace tavimo::patterns_detail
