#pragma once

#include "gravlo/geo/Location.h"

#include <QColor>

namespace gravlo {

/// One line on a map, and its style.
struct Polyline {
    /// Whether the thickness follows the layer's scale during a zoom.
    enum class ScaleMode { Normal, None };

    QString id;
    QList<Location> locationsArray;
    /// In pixels.
    double lineThickness = 3;
    /// 0xRRGGBB
    QRgb lineColor = 0xFF0000;
    double lineAlpha = 1;
    /// Its points are snapped to whole pixels.
    bool pixelHinting = false;
    ScaleMode scaleMode = ScaleMode::Normal;
    Qt::PenCapStyle caps = Qt::RoundCap;
    Qt::PenJoinStyle joints = Qt::RoundJoin;
    double miterLimit = 3;
};

} // namespace gravlo
