#pragma once

/// The stand-in's world: a rough Saronic Gulf, and open sea everywhere else.

#include <QImage>

namespace pelorin::standin {

/// In degrees.
struct Place {
    double latitude = 0;
    double longitude = 0;
};

/// More than three miles from any shore; the sample passage starts here.
constexpr Place atSea{37.9, 23.6};
/// Athens.
constexpr Place onLand{38.0, 23.75};

bool isLand(Place place);
/// Land in pure black and water in blue, at the scale of 512-pixel tiles.
QImage drawChart(Place centre, int zoom, QSize size);

/// A round trip under sail, at sea throughout: NMEA sentences, one fix a second.
QByteArray samplePassage();

} // namespace pelorin::standin
