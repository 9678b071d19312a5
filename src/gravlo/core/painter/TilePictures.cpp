/*
 * Scales and recolours pictures as 32-bit ARGB, so that a pixel can be compared directly with a
 * QRgb value.
 */
#include "gravlo/core/painter/TilePictures.h"

#include <QPainter>

#include <span>

namespace gravlo {
namespace {

/// An inverted colour, and what takes its place.
constexpr std::pair<QRgb, QRgb> darkChartColours[] = {
    {0xFF03C7BF, 0xFFFC3840}, // red
    {0xFFFF37FF, 0xFF00C800}, // green
    {0xFF0305FF, 0xFFFCFA00}, // yellow
    {0xFF871B03, 0xFF161616}, // light blue
    {0xFF232B6B, 0xFF303030}, // sand
    {0xFF232B6C, 0xFF303030}, // sand
    {0xFF3856B5, 0xFF606060}, // ochre
    {0xFF3F0F43, 0xFF505050}, // light green
    {0xFF1BFF1B, 0xFFE400E4}, // magenta
};

} // namespace

QImage scaleBitmapData(const QImage &picture, double factor)
{
    // At 0.5 a side of 256 gives 128, while a side of 1 would truncate to 0 and is raised to 1.
    const auto scaled = [factor](int side) { return std::max(1, int(side * std::abs(factor))); };
    QImage result(scaled(picture.width()), scaled(picture.height()), QImage::Format_ARGB32);
    result.fill(0x00FFFFFF);
    QPainter painter(&result);
    painter.scale(factor, factor);
    painter.drawImage(0, 0, picture);
    return result;
}

void replaceColour(QImage &picture, QRgb colour, QRgb replacement)
{
    // The span below reads each pixel as one QRgb, which needs this format. bits() then detaches,
    // so images that share the data keep their colours.
    picture.convertTo(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<QRgb *>(picture.bits()), picture.sizeInBytes() / sizeof(QRgb));
    std::ranges::replace(pixels, colour, replacement);
}

QImage darkenChart(QImage picture)
{
    picture.convertTo(QImage::Format_ARGB32);
    // Alpha is left alone, so the table matches opaque pixels only. Red 0xFFFC3840 becomes
    // 0xFF03C7BF here, and the first entry turns it back.
    picture.invertPixels(QImage::InvertRgb);
    // No replacement equals a later key, so a pixel changes at most once; a new entry has to keep
    // this true.
    for (const auto &[inverted, replacement] : darkChartColours)
        replaceColour(picture, inverted, replacement);
    return picture;
}

} // namespace gravlo
