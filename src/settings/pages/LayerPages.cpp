/*
 * Hands the drawer a set of page descriptions and keeps nothing itself. Two kinds of switch occur:
 * some carry a function that reads a flag of the caller whenever it is called, and the others
 * carry a name and no source to draw from. Nothing here writes a flag, so the data run one way,
 * from the flags to the faces. The flags are held by reference, so they have to outlive the pages.
 */
#include "settings/pages/LayerPages.h"

#include "settings/drawer/SettingsDrawer.h"

namespace pelorin {
namespace {

/// The switches of the sibling app's layers page, after its first seven: a drag moves them, and only that.
const QStringList areaLayers{
    "bDensity",
    "daylightClip.bDaylight",
    "anchorSwingingClip.bAnchor",
    "ecaClip.bECA",
    "timezonesClip.bTimezones",
    "piracyZonesClip.bPiracyZones",
    "graticuleClip.bGraticule",
    "customAreasClip.bCustomAreas",
    "showAreaNamesClip.bShowNames",
    "fillWithColorClip.bFillWithColor",
    "jwcWarAreasClip.bJWCWarAreas",
    "marpolAreasClip.bMarpolAreas",
    "loadLinesClip.bLoadLines",
    "trafficSeparationSchemesClip.bTrafficSeparationSchemes",
    "windFarmsClip.bWindFarms",
    "navareasClip.bNavareas",
    "tradeAreasClip.bTradeAreas",
    "geographicalAreasClip.bGeographicalAreas",
    "exclusiveEconomicZonesClip.bExclusiveEconomicZones",
};

const QStringList densitySwitches{
    "bDensity", "bAllTraffic", "bPassenger", "bCargo",      "bCargo1",     "bCargo2", "bCargo3",
    "bCargo4",  "bTankers",    "bTankers1",  "bTankers2",   "bTankers3",   "bTugs",   "bPleasure",
    "bFishing", "bFishing1",   "bContainer", "bContainer1", "bContainer2", "bLPG",    "bLPG1",
    "bLPG2",    "bLNG",        "bLNG1",      "bLNG2",
};

const QStringList weatherSwitches{
    "bWeather",
    "bWind",
    "bWindFlow",
    "bWindGust",
    "bBarbs",
    "bArrows",
    "bWaves",
    "bWavesHeight",
    "bWindWavePeriod",
    "bSwellPeriod",
    "bSwellHeight",
    "bTemperature",
    "bMaxTemperature",
    "bMinTemperature",
    "bCloudsPrecipitation",
    "bPrecipitation",
    "bPrecipitationProbability",
    "bVisibility",
    "bSnowfall",
    "bPressure",
    "bCloudCover",
    "bHumidity",
    "bRisk",
    "bCurrents",
    "bSmooth",
    "bAnimated",
    "bSimpleMap",
};

/// Switches that only a drag reaches, and that keep the face that it leaves them with.
std::vector<PageSwitch> dragged(const QStringList &controls)
{
    // No function for the face is given, so these switches have no flag to be drawn from. Turning
    // takesTaps off is what sets them apart from the first seven switches of layersSibling.
    std::vector<PageSwitch> switches;
    for (const QString &control : controls)
        switches.push_back({.control = control, .takesTaps = false});
    return switches;
}

/// A page that no control opens; its switches are given by their names.
Page inert(const QString &name, const QString &title, const QStringList &switches)
{
    return {.name = name, .title = title, .switches = dragged(switches)};
}

Page layersVesk(const LayerFlags &flags, const bool &isshowshipsgroup)
{
    // A reference captured by reference binds to the caller's own flag, not to the parameter, so
    // the inner function stays valid after drawn returns and sees later changes of the flag. A
    // copy would freeze the face at the value it had when the page was defined.
    const auto drawn = [](const QString &control, const bool &field) {
        return PageSwitch{control, [&field] { return field; }};
    };
    return {
        .name = "clipLayersVesk",
        .title = "LAYERS OPTIONS",
        .shortcut = "layers",
        .scopes = {"layers"},
        .switches =
            {
                drawn("bShipsGroup", isshowshipsgroup),
                drawn("bPortsGroup", flags.isshowportsgroup),
                drawn("bPorts", flags.isshowports),
                drawn("bMarinas", flags.isshowmarinas),
                drawn("bAnchorages", flags.isshowanchorages),
                drawn("bLights", flags.isshowlightsgroup),
            },
    };
}

/// Its renderer draws nothing, so its switches keep their artwork's faces.
Page layersSibling()
{
    Page page{.name = "clipLayers", .title = "LAYERS OPTIONS"};
    for (const QString &control :
         QStringList{"bShipsGroup", "portsClip.bPortsGroup", "portsClip.bPorts", "portsClip.bMarinas",
                     "portsClip.bAnchorages", "lightsClip.bLights", "stationsClip.bStations"})
        page.switches.push_back({control});
    // Appending keeps the seven switches above in front. The vector from dragged is a temporary,
    // so its elements can be moved out instead of copied.
    std::ranges::move(dragged(areaLayers), std::back_inserter(page.switches));
    return page;
}

} // namespace

void defineLayerPages(SettingsDrawer &drawer, const LayerFlags &flags, const bool &isshowshipsgroup)
{
    // The main menu opens this page by the name clipLayersVesk, so a change of that name has to be
    // made there too.
    drawer.define(layersVesk(flags, isshowshipsgroup));
    drawer.define(layersSibling());
    drawer.define(inert("clipDensity", {}, densitySwitches));
    drawer.define(inert("clipDensityFree", {}, {"bDensity"}));
    // An empty list makes dragged return no switches, so the page is defined by its name alone.
    drawer.define(inert("clipDensityFreeNoAdd", {}, {}));
    drawer.define(inert("clipWind", {}, weatherSwitches));
    drawer.define(inert("clipWindFree", "WEATHER", {"bWeather", "bAnimated"}));
    drawer.define(inert("clipWindFreeNoAd", "WEATHER", {"bWeather", "bAnimated"}));
    drawer.define(inert("clipNotificationsOptions", {}, {"bEnable", "bAutoAlerts"}));
    // The main menu opens this one by name as well. It has no switches, taps or renderer of its
    // own, just a title and a shortcut.
    drawer.define({.name = "clipPortsOptions", .title = "PORT OPTIONS", .shortcut = "ports"});
    // Back leads to the weather page's opener, which does nothing.
    drawer.define({.name = "clipTropicalStorms", .parent = std::nullopt});
}

} // namespace pelorin
