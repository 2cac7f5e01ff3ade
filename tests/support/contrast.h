#pragma once
// The WCAG contrast ratio of two colours (1:1 to 21:1), from their relative luminance.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace tavimo::test {

// The relative luminance of a colour, 0 (black) to 1 (white).
inline double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The contrast ratio of two colours: 3.0 stands for 3:1.
inline double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tavimo::test
