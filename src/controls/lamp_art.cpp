#include "controls/lamp_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tavimo {

namespace {

// Colours are worked with as three doubles, rounded to bytes only at the end, in the order of
// operations of the script that drew the pictures, so that at their size the bytes agree.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

Colour mix(Colour a, Colour b, double t) {
    t = std::min(std::max(t, 0.0), 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaled(Colour c, double f) {
    return {c.r * f, c.g * f, c.b * f};
}

// Rounds half to even, as the script does.
int toByte(double x) {
    return std::min(255, std::max(0, static_cast<int>(std::nearbyint(x))));
}

constexpr Colour kWhite{255, 255, 255};

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax;
    const double vy = by - ay;
    const double t =
        std::max(0.0, std::min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)));
    return std::hypot(px - ax - t * vx, py - ay - t * vy);
}

// The three strokes of the star on an "any" cell, as unit directions times their half length.
struct Arm {
    double x;
    double y;
};
const std::array<Arm, 3> &starArms() {
    static const std::array<Arm, 3> arms = [] {
        std::array<Arm, 3> made{};
        const double degrees[] = {90, 30, 150};
        for (int i = 0; i < 3; ++i) {
            const double radians = degrees[i] * (std::numbers::pi / 180.0);
            made[i] = {std::cos(radians) * 0.62, std::sin(radians) * 0.62};
        }
        return made;
    }();
    return arms;
}

// The glass at (u, v), in lamp radii from its centre; (x, y) in design pixels.
Colour lampGlass(CellPicture kind, double u, double v, double x, double y) {
    const double r = std::hypot(u + 0.15, v + 0.15);  // light falls from the upper left
    const double gu = u + 0.36;
    const double gv = v + 0.40;
    const double glint = std::max(0.0, 1.0 - (gu * gu + gv * gv) / 0.07);
    switch (kind) {
        case CellPicture::On: {
            const Colour c = r < 0.35 ? mix({255, 244, 180}, {255, 172, 60}, r / 0.35)
                                      : mix({255, 172, 60}, {205, 50, 14}, (r - 0.35) / 0.8);
            return mix(c, kWhite, glint * 0.9);
        }
        case CellPicture::Off:
            return mix(mix({84, 44, 38}, {34, 20, 20}, r * r), {150, 140, 140}, glint * 0.35);
        case CellPicture::Any:
            break;
    }
    // A grey glass, hatched, with a dark star.
    Colour c = mix({214, 214, 210}, {128, 128, 126}, r * r);
    if (std::fmod(x + y, 4.0) < 1.5)
        c = scaled(c, 0.62);
    double star = 0;
    bool first = true;
    for (const Arm &arm : starArms()) {
        const double d = segmentDistance(u, v, -arm.x, -arm.y, arm.x, arm.y);
        star = first ? d : std::min(star, d);
        first = false;
    }
    if (star < 0.11)
        return {22, 22, 28};
    if (star < 0.19)
        return {240, 240, 236};
    return mix(c, kWhite, glint * 0.5);
}

// The dark rim the lamp sits in, lit from the lower right like an inset.
Colour socketRing(double u, double v) {
    double r = std::hypot(u, v);
    if (r == 0)
        r = 1.0;
    return mix({18, 18, 22}, {118, 120, 128}, 0.5 + 0.5 * (0.4 * u + 0.8 * v) / r);
}

// The colour of the cell at (x, y) in design pixels, 0..kLampSide.
Colour shade(CellPicture kind, double x, double y) {
    constexpr double size = kLampSide;
    constexpr double centre = size / 2;
    constexpr double glass = 10.3;
    constexpr double rim = 12.8;
    const double u = (x - centre) / glass;
    const double v = (y - centre) / glass;
    const double d = std::hypot(u, v) * glass;
    if (d <= glass)
        return lampGlass(kind, u, v, x, y);
    if (d <= rim)
        return socketRing(u, v);
    if (x < 1 || y < 1)
        return {104, 108, 118};  // plate bevel, lit edge
    if (x > size - 1 || y > size - 1)
        return {26, 28, 32};  // plate bevel, shaded edge
    return mix({66, 70, 80}, {46, 48, 56}, y / size);
}

}  // namespace

QImage drawLamp(CellPicture kind, int side) {
    // Each pixel is the mean of 4 x 4 samples, as in the script.
    constexpr int n = 4;
    const double perDesignPixel = static_cast<double>(side) / kLampSide;
    QImage image(side, side, QImage::Format_RGB32);
    for (int py = 0; py < side; ++py) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = 0; px < side; ++px) {
            Colour sum;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const Colour c = shade(kind, (px + (sx + 0.5) / n) / perDesignPixel,
                                           (py + (sy + 0.5) / n) / perDesignPixel);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            const Colour mean = scaled(sum, 1.0 / (n * n));
            line[px] = qRgb(toByte(mean.r), toByte(mean.g), toByte(mean.b));
        }
    }
    return image;
}

}  // namespace tavimo
