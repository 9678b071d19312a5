#pragma once

namespace gravlo {

class IMapProvider;

/// How the tiles of a provider are treated, which follows from its name.
struct ProviderRules {
    /// Its requests carry the app's common headers.
    bool commonHeaders = false;
    /// Its pictures are scaled to half size.
    bool halved = false;
    /// Its pictures are recoloured for a dark map.
    bool darkened = false;
    /// Tiles of other levels may stand in for missing ones; they would shine through a transparent layer.
    bool covered = true;
    /// A failed tile is filled with grey.
    bool errorBackground = true;

    static ProviderRules of(const IMapProvider &provider);
};

} // namespace gravlo
