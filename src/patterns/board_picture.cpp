#include "patterns/board_picture.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <string>

#include "patterns/text_lines.h"

namespace tavimo {

namespace {

// The lamp picture ready to draw at scale: its pixels scale times larger, or shrunk to fit
// within the cell's face.
QImage lampAt(const QImage &lamp, int scale) {
    const int room = (kLampPitch - 4) * scale;
    const QSize grown = lamp.size() * scale;
    if (grown.width() <= room && grown.height() <= room)
        return lamp.scaled(grown, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return lamp.scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Escapes the characters that XML gives a meaning.
std::string xmlText(std::string_view text) {
    std::string escaped;
    for (char c : patterns_detail::singleLine(text)) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

QImage cellPicture(const LampPictures &lamps, bool on, int scale) {
    scale = std::clamp(scale, 1, kLargestPictureScale);
    const int side = kLampPitch * scale;
    QImage cell(side, side, QImage::Format_RGB32);
    cell.fill(lamps.face);
    QPainter painter(&cell);
    // The raised edge: light above and to the left, dark below and to the right.
    painter.fillRect(0, 0, side, scale, QColor(255, 255, 255));
    painter.fillRect(0, 0, scale, side, QColor(255, 255, 255));
    painter.fillRect(0, side - scale, side, scale, QColor(64, 64, 64));
    painter.fillRect(side - scale, 0, scale, side, QColor(64, 64, 64));
    painter.fillRect(scale, side - 2 * scale, side - 2 * scale, scale, QColor(128, 128, 128));
    painter.fillRect(side - 2 * scale, scale, scale, side - 2 * scale, QColor(128, 128, 128));
    const QImage &source = on ? lamps.on : lamps.off;
    if (!source.isNull()) {
        const QImage lamp = lampAt(source, scale);
        painter.drawImage((side - lamp.width()) / 2, (side - lamp.height()) / 2, lamp);
    }
    return cell;
}

QImage boardPicture(const Board &board, const LampPictures &lamps, int scale) {
    scale = std::clamp(scale, 1, kLargestPictureScale);
    const QImage cells[2] = {cellPicture(lamps, false, scale), cellPicture(lamps, true, scale)};
    const int side = kLampPitch * scale;
    QImage picture(side * kBoardSide, side * kBoardSide, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x)
            painter.drawImage(x * side, y * side, cells[board(x, y) != 0 ? 1 : 0]);
    return picture;
}

QByteArray boardPng(const Board &board, const LampPictures &lamps, int scale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    boardPicture(board, lamps, scale).save(&buffer, "PNG");
    return bytes;
}

QByteArray boardSvg(const Board &board, std::string_view title) {
    constexpr int kCell = kLampPitch;
    constexpr int kSide = kCell * kBoardSide;
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"66mm\" height=\"66mm\" viewBox=\"0 0 " +
        std::to_string(kSide) + " " + std::to_string(kSide) + "\">\n";
    svg += "  <title>" + xmlText(title) + "</title>\n";
    svg += "  <rect width=\"" + std::to_string(kSide) + "\" height=\"" + std::to_string(kSide) +
           "\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    for (int y = 0; y < kBoardSide; ++y)
        for (int x = 0; x < kBoardSide; ++x) {
            const bool on = board(x, y) != 0;
            svg += "  <circle cx=\"" + std::to_string(x * kCell + kCell / 2) + ".5\" cy=\"" +
                   std::to_string(y * kCell + kCell / 2) + ".5\" r=\"13\" fill=\"" +
                   (on ? "#f07820" : "#ffffff") + "\" stroke=\"#000000\" stroke-width=\"" +
                   (on ? "2" : "1") + "\"/>\n";
        }
    svg += "</svg>\n";
    return QByteArray::fromStdString(svg);
}

}  // namespace tavimo
