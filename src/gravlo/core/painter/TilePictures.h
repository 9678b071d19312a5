#pragma once

/// What is done to the pictures of some providers as they arrive.

#include <QImage>

namespace gravlo {

/// \a picture drawn at \a factor into a transparent one of that size, at least one pixel each way.
QImage scaleBitmapData(const QImage &picture, double factor);

/// Gives \a replacement to each pixel that equals \a colour in all four channels.
void replaceColour(QImage &picture, QRgb colour, QRgb replacement);

/// A nautical chart for a dark map: inverted, with the colours of lights kept and the areas in greys.
QImage darkenChart(QImage picture);

} // namespace gravlo
