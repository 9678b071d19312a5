#pragma once

#include <QJsonObject>

#include <optional>

namespace pelorin {

struct BuildSettings;

/// The map-provider configuration: where map tiles and static map pictures come from.
class MapProviders
{
public:
    /// The edge of the over-water picture, in pixels.
    static constexpr int overWaterImageSize = 100;
    static constexpr int overWaterZoom = 11;

    explicit MapProviders(const BuildSettings &settings);

    /// The built-in configuration, with the hosts, styles and tokens of the build settings.
    QJsonObject defaultMapProviders() const;
    /// The configuration in force; no value before the first replace().
    const std::optional<QJsonObject> &mapProviders() const { return mapProviders_; }

    /// Takes the member "mapproviders" of a configuration reply, as a whole. For anything but the JSON text
    /// of an object, the built-in configuration stands in.
    void replace(const QJsonValue &mapproviders);

    /// The address of the picture that tells land from water; no value when the configuration names none.
    std::optional<QString> overWaterImageUrl(double lat, double lon, int zoom = overWaterZoom) const;

private:
    const BuildSettings &settings_;
    std::optional<QJsonObject> mapProviders_;
};

} // namespace pelorin
