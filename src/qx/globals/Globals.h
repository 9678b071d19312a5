#pragma once

#include "platform/Http.h"

#include <QPointF>

#include <optional>

namespace qx {

/// The values that the app shares with the tile-map engine. The app owns the one record, as `global`,
/// and hands it out by reference.
struct Globals {
    /// The scale of map objects; no value until the options are loaded.
    std::optional<double> objectsScale;
    /// Only the debug console sets it.
    std::optional<double> mapScale;
    bool isAnonymized = false;
    QString mapboxToken;
    QString isOverlay = QStringLiteral("no");
    /// The numbers of the shown vessel groups, joined by commas.
    QString shipTypesString;
    /// Read and reset by the usage summary.
    int countTiles = 0;
    int shipTiles = 0;
    QString tilesUrl;
    QList<QPointF> vantuTouches;
    QString densityUrl;
    QString countryCode;
    /// The common request headers; empty until the first configuration reply.
    pelorin::HttpHeaders headers;
};

} // namespace qx
