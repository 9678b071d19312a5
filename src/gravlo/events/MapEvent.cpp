/*
 * Turns a loosely typed payload into the one optional field that belongs to the event's type, and
 * gives each type its text.
 */
#include "gravlo/events/MapEvent.h"

#include <array>

namespace gravlo {
namespace {

/// In the order of MapEvent::Type.
constexpr std::array typeTexts{
    "mapInitialized",
    "mapChanged",
    "startZooming",
    "stopZooming",
    "zoomedBy",
    "startPanning",
    "stopPanning",
    "panned",
    "resized",
    "copyrightChanged",
    "beginExtentChange",
    "extentChanged",
    "mapProviderChanged",
    "beginTileLoading",
    "alLTilesLoaded",
    "rendered",
};
// Catches a type added at the end without a text, but not two texts in the wrong order.
static_assert(typeTexts.size() == std::size_t(MapEvent::RENDERED) + 1);

} // namespace

MapEvent::MapEvent(Type type, const Payload &payload)
    : type(type)
{
    // Sets the field only if both the event type and the payload's kind fit: PANNED with a QPointF
    // fills panDelta, while PANNED with a double leaves every field empty.
    const auto take = [&]<typename Kind>(Type taker, std::optional<Kind> &field) {
        if (type == taker && std::holds_alternative<Kind>(payload))
            field = std::get<Kind>(payload);
    };
    take(START_ZOOMING, zoomLevel);
    take(STOP_ZOOMING, zoomLevel);
    take(ZOOMED_BY, zoomDelta);
    take(PANNED, panDelta);
    take(RESIZED, newSize);
    take(COPYRIGHT_CHANGED, newCopyright);
    take(BEGIN_EXTENT_CHANGE, oldExtent);
    take(EXTENT_CHANGED, newExtent);
    take(MAP_PROVIDER_CHANGED, newMapProvider);
}

QString MapEvent::typeText() const
{
    return QString::fromLatin1(typeTexts.at(std::size_t(type)));
}

} // namespace gravlo
