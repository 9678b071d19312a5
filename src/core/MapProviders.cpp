#include "core/MapProviders.h"

#include "core/Stored.h"
#include "format/Numbers.h"
#include "platform/BuildSettings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace pelorin {
namespace {

constexpr char tile[] = "/TILES_Z/TILES_X/TILES_Y";
constexpr char streetMapCredit[] = "© OpenStreetMap contributors";
constexpr int smallTile = 256;
constexpr int largeTile = 512;

QString styleUrl(const BuildSettings &settings, const QString &style)
{
    return settings.mapVendorHost + "/styles/v1/mapbox-official/" + style;
}

QString tokenQuery(const QString &token)
{
    return "?access_token=" + token;
}

QJsonObject mapType(const QString &id, const QString &name, const QString &textcolor,
                    const QString &attribution, const QString &mapurl, int tileSize = smallTile)
{
    return {{"mapurl", mapurl}, {"tileSize", tileSize},       {"textcolor", textcolor},
            {"name", name},     {"attribution", attribution}, {"id", id}};
}

QJsonObject vendorType(const BuildSettings &settings, const QString &id, const QString &name,
                       const QString &textcolor, const QString &address)
{
    return mapType(id, name, textcolor, "Mapbox", address + tokenQuery(settings.tilesToken), largeTile);
}

QString styleTiles(const BuildSettings &settings, const QString &style)
{
    return styleUrl(settings, style) + "/tiles/512" + tile;
}

QJsonObject nauticalType(const BuildSettings &settings, const QString &id, const QString &textcolor)
{
    QJsonObject type = mapType(id, "Nautical Charts", textcolor, "Powered by Transas Web Map Services",
                               settings.nauticalTilesHost + "/TMS/1.0.0/TX97" + tile + ".png");
    type.insert("fixCoordsMethod", "nautical");
    type.insert("headers", "yes");
    return type;
}

QJsonArray lightTypes(const BuildSettings &s)
{
    return {
        vendorType(s, "MAPBOX", "Standard Map", "black", styleTiles(s, s.standardStyle)),
        vendorType(s, "MAPBOX_HYBRID", "Hybrid Map", "white", styleTiles(s, s.hybridStyle)),
        vendorType(s, "MAPBOX_SATELLITE", "Satellite Map", "white",
                   s.mapVendorHost + "/v4/mapbox.satellite" + tile + "@2x.jpg90"),
        mapType("OPEN_STREET_MAP", "Open Street Map", "black", streetMapCredit,
                s.openStreetMapHost + tile + ".png"),
        vendorType(s, "SIMPLE", "Simple Map", "black", styleTiles(s, s.simpleStyle)),
        vendorType(s, "BLUE", "Dark Blue Map", "white", styleTiles(s, s.blueStyle)),
        mapType("STAMEN", "Watercolor", "black", "Map tiles by Stamen Design – Data by OpenStreetMap",
                s.watercolorHost + "/watercolor" + tile + ".jpg"),
        nauticalType(s, "NAUTICAL", "black"),
    };
}

QJsonArray darkTypes(const BuildSettings &s)
{
    QJsonObject nautical = nauticalType(s, "NAUTICAL DARK", "white");
    nautical.insert("invert", "yes");
    return {
        vendorType(s, "DARK", "Dark Blue Map", "white", styleTiles(s, s.darkStyle)),
        mapType("OPEN_STREET_MAP DARK", "Open Street Map", "white", streetMapCredit,
                s.darkTilesHost + "/rastertiles/dark_all" + tile + ".png"),
        nautical,
    };
}

enum class Density { Single, AlsoDouble };

QJsonObject staticImage(const BuildSettings &settings, const QString &style, const QString &token,
                        Density density)
{
    const QString address =
        styleUrl(settings, style)
        + "/static/STATICMAP_LON,STATICMAP_LAT,STATICMAP_ZOOM/STATICMAP_WIDTHxSTATICMAP_HEIGHT";
    QJsonObject image{{"url", address + tokenQuery(token)}, {"addzoom", 1}};
    if (density == Density::AlsoDouble)
        image.insert("url_2", address + "@2x" + tokenQuery(token));
    return image;
}

void fillIn(QString &url, QLatin1String placeholder, double value)
{
    if (const qsizetype at = url.indexOf(placeholder); at >= 0)
        url.replace(at, placeholder.size(), numberToText(value));
}

} // namespace

MapProviders::MapProviders(const BuildSettings &settings)
    : settings_(settings)
{}

QJsonObject MapProviders::defaultMapProviders() const
{
    const BuildSettings &s = settings_;
    const auto landAndWater = [&s](const QString &token) {
        return QJsonObject{{"static", staticImage(s, s.overWaterStyle, token, Density::Single)}};
    };
    QJsonObject light = staticImage(s, s.standardStyle, s.staticToken, Density::AlsoDouble);
    light.insert("useStatic", "no");
    return {
        {"maptypes", lightTypes(s)},
        {"darkmaptypes", darkTypes(s)},
        {"static", light},
        {"darkstatic", staticImage(s, s.darkStyle, s.staticToken, Density::AlsoDouble)},
        {"weather", landAndWater(s.weatherToken)},
        {"checkoverwater", landAndWater(s.overWaterToken)},
    };
}

void MapProviders::replace(const QJsonValue &mapproviders)
{
    const QJsonDocument given = QJsonDocument::fromJson(mapproviders.toString().toUtf8());
    mapProviders_ = given.isObject() ? given.object() : defaultMapProviders();
}

std::optional<QString> MapProviders::overWaterImageUrl(double lat, double lon, int zoom) const
{
    const QJsonValue entry = mapProviders_.value_or(QJsonObject()).value("checkoverwater")[u"static"];
    QString url = entry[u"url"].toString();
    if (url.isEmpty())
        return {};
    fillIn(url, QLatin1String("STATICMAP_LAT"), lat);
    fillIn(url, QLatin1String("STATICMAP_LON"), lon);
    fillIn(url, QLatin1String("STATICMAP_ZOOM"),
           double(zoom) - fromStored<int>(entry[u"addzoom"]).value_or(0));
    fillIn(url, QLatin1String("STATICMAP_WIDTH"), overWaterImageSize);
    fillIn(url, QLatin1String("STATICMAP_HEIGHT"), overWaterImageSize);
    return url;
}

} // namespace pelorin
