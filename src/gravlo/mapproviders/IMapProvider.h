#pragma once

#include "gravlo/core/Coordinate.h"
#include "gravlo/geo/Location.h"
#include "platform/Http.h"

#include <variant>

namespace gravlo {

/// Where one layer of a tile comes from: an address, or a ready-made request.
using TileSource = std::variant<QString, pelorin::HttpRequest>;

/// The part of tile space that a provider serves.
struct OuterLimits {
    /// Its zoom is the provider's lowest.
    Coordinate topLeft;
    /// Its zoom is the provider's highest.
    Coordinate bottomRight;
};

/// Says where the pictures of tiles come from, and how locations map to tiles.
class IMapProvider
{
public:
    virtual ~IMapProvider() = default;

    /// Bottom layer first; empty for a tile without a picture.
    virtual QList<TileSource> getTileUrls(const Coordinate &coordinate) const = 0;
    virtual Coordinate locationCoordinate(const Location &location) const = 0;
    virtual Location coordinateLocation(const Coordinate &coordinate) const = 0;
    virtual OuterLimits outerLimits() const = 0;
    /// Equal for two providers exactly when they put every location on the same coordinate.
    virtual QString geometry() const = 0;
    /// The provider's name. Some names get a treatment of their own: see ProviderRules.
    virtual QString toString() const = 0;
    /// The source tile that \a coordinate shows.
    virtual Coordinate sourceCoordinate(const Coordinate &coordinate) const = 0;
    virtual double tileWidth() const = 0;
    virtual double tileHeight() const = 0;
};

} // namespace gravlo
