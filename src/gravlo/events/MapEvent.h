#pragma once

#include "gravlo/core/MapExtent.h"

#include <memory>
#include <optional>
#include <variant>

namespace gravlo {

class IMapProvider;

/// News of a map. The painter and the grid pass theirs up, so a listener on the map hears them all.
struct MapEvent {
    enum class Type {
        INITIALIZED,
        CHANGED,
        START_ZOOMING,
        STOP_ZOOMING,
        ZOOMED_BY,
        START_PANNING,
        STOP_PANNING,
        PANNED,
        RESIZED,
        COPYRIGHT_CHANGED,
        BEGIN_EXTENT_CHANGE,
        EXTENT_CHANGED,
        MAP_PROVIDER_CHANGED,
        BEGIN_TILE_LOADING,
        ALL_TILES_LOADED,
        RENDERED,
    };
    using enum Type;
    using Payload = std::variant<std::monostate, double, QPointF, QSizeF, QString, MapExtent,
                                 std::shared_ptr<IMapProvider>>;

    /// A payload that \a type does not take is ignored.
    explicit MapEvent(Type type, const Payload &payload = {});

    /// The type without the payload.
    MapEvent clone() const { return MapEvent(type); }
    /// "startZooming", "panned", ...
    QString typeText() const;

    Type type;
    /// The zoom at this moment, in the three zoom events.
    std::optional<double> zoomLevel;
    /// How far the zoom has come since it opened.
    std::optional<double> zoomDelta;
    /// How far the centre at the start of the pan has moved, in pixels.
    std::optional<QPointF> panDelta;
    std::optional<QSizeF> newSize;
    std::optional<QString> newCopyright;
    std::optional<MapExtent> oldExtent;
    std::optional<MapExtent> newExtent;
    std::optional<std::shared_ptr<IMapProvider>> newMapProvider;
};

} // namespace gravlo
