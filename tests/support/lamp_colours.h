#pragma once
// Telling the cells of a rendering apart by the colours of the editor's lamps: a lit lamp is
// bright orange in its middle, an off lamp dark red-brown, and an "any" cell has the dark centre
// of its star.

#include <QImage>
#include <QPointF>

#include "controls/cell_pictures.h"

namespace tavimo::test {

enum class SeenCell { Off, On, Any, Unclear };

inline const char *seenName(SeenCell seen) {
    switch (seen) {
        case SeenCell::Off:
            return "off";
        case SeenCell::On:
            return "on";
        case SeenCell::Any:
            return "any";
        case SeenCell::Unclear:
            break;
    }
    return "unclear";
}

// The cell whose middle is at centre (pixels), from the mean of the 3 x 3 pixels there.
inline SeenCell cellAt(const QImage &image, QPointF centre) {
    int red = 0;
    int green = 0;
    int blue = 0;
    const int cx = static_cast<int>(centre.x());
    const int cy = static_cast<int>(centre.y());
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    red /= 9;
    green /= 9;
    blue /= 9;
    if (red > 200 && green > 120)
        return SeenCell::On;
    if (red < 50 && green < 50 && blue < 60)
        return SeenCell::Any;
    if (red >= 55 && red <= 120 && red > blue + 20)
        return SeenCell::Off;
    return SeenCell::Unclear;
}

inline SeenCell seenFor(CellPicture picture) {
    return picture == CellPicture::On    ? SeenCell::On
           : picture == CellPicture::Off ? SeenCell::Off
                                         : SeenCell::Any;
}

}  // namespace tavimo::test
