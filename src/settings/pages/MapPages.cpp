/*
 * Describes two map pages that share one set of options, so a choice made on either is lit on both
 * at the next rendering. Choosing a map turns a button into an id, for some buttons by the tile
 * vendor; rendering goes the other way and finds the button from the id's group. A change is
 * written to the options before the drawer puts them, and a reload of the map, where there is one,
 * comes last. The theme buttons bypass these options: they set the theme's fields at once and
 * apply the theme later.
 */
#include "settings/pages/MapPages.h"

#include "core/DeviceMeasures.h"
#include "qx/globals/Globals.h"
#include "settings/drawer/SettingsDrawer.h"
#include "ui/screen/ScreenLayout.h"
#include "ui/screen/Theme.h"

namespace pelorin {
namespace {

/// The groups of map ids, in the order of the buttons of the sibling page.
const QStringList streetMaps{"googlemap", "bingmap", "mapboxstreets", "custom"};
const QStringList satelliteMaps{"googlesat", "yahoo", "bingsat", "mapboxsat"};
const QStringList unlabelledMaps{"googlejustsat", "bingjustsat", "mapboxjustsat"};

const QStringList qualityButtons{"bHigh", "bMedium", "bLow", "bDraft"};

/// The theme waits until the drawer has begun to close.
constexpr Millis themeDelay = 220ms;

/// The button of \a id among \a buttons: street, satellite, open, nautical, watercolour, without labels.
QString buttonOf(const QString &id, const QStringList &buttons)
{
    // A group's place here is the index of its button: "nautical" is at 3 and so gives the fourth
    // button, bMap4 on both pages. "watercolor" is at 4, where this app's own page passes an empty
    // name, so nothing is lit there.
    const std::array<bool, 6> groups{
        streetMaps.contains(id), satelliteMaps.contains(id), id == "open",
        id == "nautical",        id == "watercolor",         unlabelledMaps.contains(id)};
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups.at(i))
            return buttons.value(qsizetype(i));
    }
    return {};
}

PageSwitch drawn(const QString &control, const bool &field)
{
    return {control, [&field] { return field; }};
}

} // namespace

MapPages::MapPages(const Needs &needs)
    : use_(needs)
{
    use_.drawer.define(vesk());
    use_.drawer.define(sibling());
}

Page MapPages::vesk()
{
    Page page{
        .name = "clipMapDisplayVesk",
        .title = "MAP OPTIONS",
        .shortcut = "map",
        .scopes = {"map"},
        .render =
            [this](const View &view) {
                for (const QString &button : QStringList{"bMapView1", "bMapView2", "bMapView3"})
                    view[button].setOn(false);
                // The view may be unset, and then all three buttons stay off. Otherwise the
                // enumerator's number plus one names the button, 0 giving bMapView1, so the order
                // of MapView is bound to the artwork.
                if (const auto &mapview = use_.theme.mapview)
                    view[QStringLiteral("bMapView%1").arg(int(*mapview) + 1)].setOn(true);
                putMapTypes(view, {"bMap1", "bMap2", "bMap3", "bMap4", {}, {}});
                putQuality(view);
            },
        .taps =
            {
                {"bMap1", after(tapDelay, [this] { doOptionsMap1(); })},
                {"bMap2", after(tapDelay, [this] { doOptionsMap2(); })},
                {"bMap3", after(tapDelay, [this] { doOptionsMap3(); })},
                {"bMap4"},
                {"bMapView1"},
                {"bMapView2"},
                {"bMapView3"},
            },
        .switches = drawingSwitches(),
    };
    std::ranges::move(quality(), std::back_inserter(page.taps));
    return page;
}

Page MapPages::sibling()
{
    Page page{
        .name = "clipMapDisplay",
        .title = "MAP OPTIONS",
        .render =
            [this](const View &view) {
                const Theme &theme = use_.theme;
                // An unset view compares unequal to Night, so it counts as bright. Exactly one of
                // the three buttons below is on: automatic wins, and the view decides between the
                // other two.
                const bool isNight = theme.mapview == MapView::Night;
                view["bAuto"].setOn(theme.isDarkThemeAuto);
                view["bDark"].setOn(!theme.isDarkThemeAuto && isNight);
                view["bBright"].setOn(!theme.isDarkThemeAuto && !isNight);
                // Buttons 2 and 6 stand for satellite and unlabelled maps, and neither group has
                // an id for the custom vendor.
                const bool isCustom = options.tilesprovider == "custom";
                view["bMap2"].setEnabled(!isCustom);
                view["bMap6"].setEnabled(!isCustom);
                putMapTypes(view, {"bMap1", "bMap2", "bMap3", "bMap4", "bMap5", "bMap6"});
                putQuality(view);
            },
        .taps =
            {
                {"bBright", chooseTheme(false)},
                {"bDark", chooseTheme(true)},
                {"bAuto", after(tapDelay, [this] { use_.theme.setToAuto(); })},
                {"bMap1", after(tapDelay, [this] { doOptionsMap1(); })},
                {"bMap2", after(tapDelay, [this] { doOptionsMap2(); })},
                {"bMap3", after(tapDelay, [this] { doOptionsMap3(); })},
                {"bMap4"},
                {"bMap5"},
                {"bMap6"},
            },
        .switches = {drawn("bDisplayNames", use_.isshowshipnames)},
    };
    std::ranges::move(drawingSwitches(), std::back_inserter(page.switches));
    std::ranges::move(quality(), std::back_inserter(page.taps));
    return page;
}

TapSteps MapPages::chooseTheme(bool night)
{
    // The fields are set at once, before setToNight or setToDay runs, so a rendering during
    // themeDelay already lights the new choice.
    return atOnce([this, night] {
               use_.theme.mapview = night ? MapView::Night : MapView::Day;
               use_.theme.isDarkThemeAuto = false;
           })
           + after(tapDelay, [this] { use_.drawer.doHideLeft(); })
           + after(themeDelay, [this, night] { night ? use_.theme.setToNight() : use_.theme.setToDay(); });
}

TapTable MapPages::quality() const
{
    TapTable taps;
    for (const QString &button : qualityButtons)
        taps.push_back({button});
    return taps;
}

/// They show what is chosen, and a tap or a drag on them chooses nothing.
std::vector<PageSwitch> MapPages::drawingSwitches()
{
    return {drawn("bMapScale", options.ismapscale), drawn("bZoomButtons", options.iszoombuttons),
            drawn("bDownClip", options.isdownclip)};
}

// With "mapbox" the id becomes mapboxstreets, and with "custom" it is custom; a vendor not named
// here falls to googlemap.
void MapPages::doOptionsMap1()
{
    const QString &vendor = options.tilesprovider;
    if (vendor == "bing")
        chooseMap("bingmap");
    else if (vendor == "mapbox")
        chooseMap("mapboxstreets");
    else
        chooseMap(vendor == "custom" ? QStringLiteral("custom") : QStringLiteral("googlemap"));
}

void MapPages::doOptionsMap2()
{
    const QString &vendor = options.tilesprovider;
    chooseMap(vendor == "bing"     ? QStringLiteral("bingsat")
              : vendor == "mapbox" ? QStringLiteral("mapboxsat")
                                   : QStringLiteral("googlesat"));
}

void MapPages::doOptionsMap3()
{
    chooseMap("open");
}

/// A tablet keeps the drawer beside the map.
void MapPages::chooseMap(const QString &id)
{
    // The order counts: the id is in place before putOptions, and isLoadedExpired is raised before
    // reloadMap, so neither call meets the old value.
    options.mapprovider = id;
    use_.drawer.putOptions();
    if (!use_.measures.istablet)
        use_.drawer.doHideLeft();
    options.isLoadedExpired = true;
    use_.layout.reloadMap();
}

void MapPages::doObjects(int count)
{
    options.maxshow = count;
    use_.drawer.putOptions();
    use_.layout.reloadMap();
}

void MapPages::doAutoRefresh()
{
    options.isautorefresh = !options.isautorefresh;
    use_.drawer.putOptions();
}

void MapPages::putMapTypes(const View &page, const QStringList &buttons) const
{
    // The buttons go off before one goes on, since the id may belong to no group. An empty name
    // only holds the place of a group that the page has no button for.
    for (const QString &button : buttons) {
        if (!button.isEmpty())
            page[button].setOn(false);
    }
    if (const QString chosen = buttonOf(options.mapprovider, buttons); !chosen.isEmpty())
        page[chosen].setOn(true);
}

/// Only a quality of 1 to 4 has a button.
void MapPages::putQuality(const View &page) const
{
    // The comparison is exact, and an unset scale equals no number: 2 lights bMedium, while 2.5 or
    // no value lights none.
    const std::optional<double> scale = use_.global.mapScale;
    for (qsizetype i = 0; i < qualityButtons.size(); ++i)
        page[qualityButtons.at(i)].setOn(scale == double(i + 1));
}

} // namespace pelorin
