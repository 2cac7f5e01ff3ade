#pragma once
// Decodes an animated GIF with giflib, as a viewer shows it: each frame drawn over the one
// before (the writer asks for no disposal), transparent pixels leaving what was there.

#include <gif_lib.h>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <cstring>
#include <vector>

namespace tavimo::test {

struct GifFrame {
    QImage picture;  // the whole canvas after this frame
    QRect drawn;     // the rectangle the frame's image covers
    int delay = 0;   // hundredths of a second
};

struct DecodedGif {
    bool ok = false;
    QSize canvas;
    int paletteSize = 0;
    bool loopsForEver = false;
    std::vector<GifFrame> frames;
};

inline DecodedGif decodeGif(const QByteArray &bytes) {
    struct Source {
        const QByteArray &bytes;
        qsizetype at = 0;
    } source{bytes};
    const InputFunc read = [](GifFileType *gif, GifByteType *out, int length) {
        auto *from = static_cast<Source *>(gif->UserData);
        const int count =
            static_cast<int>(std::min<qsizetype>(length, from->bytes.size() - from->at));
        std::memcpy(out, from->bytes.constData() + from->at, static_cast<std::size_t>(count));
        from->at += count;
        return count;
    };
    DecodedGif decoded;
    int error = 0;
    GifFileType *gif = DGifOpen(&source, read, &error);
    if (gif == nullptr)
        return decoded;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return decoded;
    }
    decoded.canvas = QSize(gif->SWidth, gif->SHeight);
    decoded.paletteSize = gif->SColorMap != nullptr ? gif->SColorMap->ColorCount : 0;
    for (int i = 0; i < gif->SavedImages[0].ExtensionBlockCount; ++i) {
        const ExtensionBlock &block = gif->SavedImages[0].ExtensionBlocks[i];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 &&
            i + 1 < gif->SavedImages[0].ExtensionBlockCount) {
            const ExtensionBlock &loop = gif->SavedImages[0].ExtensionBlocks[i + 1];
            decoded.loopsForEver = loop.ByteCount == 3 && loop.Bytes[1] == 0 && loop.Bytes[2] == 0;
        }
    }
    QImage canvas(decoded.canvas, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage &image = gif->SavedImages[i];
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &control);
        const ColorMapObject *map =
            image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc &desc = image.ImageDesc;
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                const int index = image.RasterBits[y * desc.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType colour = map->Colors[index];
                canvas.setPixel(desc.Left + x, desc.Top + y,
                                qRgb(colour.Red, colour.Green, colour.Blue));
            }
        decoded.frames.push_back({canvas.copy(),
                                  QRect(desc.Left, desc.Top, desc.Width, desc.Height),
                                  control.DelayTime});
    }
    DGifCloseFile(gif, &error);
    decoded.ok = true;
    return decoded;
}

}  // namespace tavimo::test
