#pragma once
// Finding a picture, pixel for pixel, inside a rendering of a widget.

#include <QImage>
#include <optional>

namespace tavimo::test {

// Where part stands in whole with every pixel the same (both converted to RGB32); nothing when
// it stands nowhere.
inline std::optional<QPoint> findExactly(const QImage &whole, const QImage &part) {
    const QImage w = whole.convertToFormat(QImage::Format_RGB32);
    const QImage p = part.convertToFormat(QImage::Format_RGB32);
    for (int top = 0; top + p.height() <= w.height(); ++top)
        for (int left = 0; left + p.width() <= w.width(); ++left) {
            bool same = true;
            for (int y = 0; y < p.height() && same; ++y) {
                const auto *a = reinterpret_cast<const QRgb *>(w.constScanLine(top + y)) + left;
                const auto *b = reinterpret_cast<const QRgb *>(p.constScanLine(y));
                for (int x = 0; x < p.width() && same; ++x)
                    same = (a[x] & 0xffffff) == (b[x] & 0xffffff);
            }
            if (same)
                return QPoint(left, top);
        }
    return std::nullopt;
}

}  // namespace tavimo::test
