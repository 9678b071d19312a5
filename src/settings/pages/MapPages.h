#pragma once

#include "settings/drawer/Page.h"

namespace qx {
struct Globals;
}

namespace pelorin {

class DeviceMeasures;
class ScreenLayout;
class SettingsDrawer;
class Theme;

/// How a map would be drawn. No screen of the app holds a map, so nothing but the map pages reads it.
struct MapOptions {
    /// The base map, by the ids of the tile vendor; empty while none is chosen.
    QString mapprovider;
    /// "bing", "mapbox" or "custom"; any other value means the default vendor.
    QString tilesprovider;
    /// The most vessels drawn at once.
    int maxshow = 500;
    bool ismapscale = false;
    bool iszoombuttons = false;
    bool isdownclip = false;
    bool isautorefresh = true;
    /// The map data are to be loaded again.
    bool isLoadedExpired = true;
};

/// The two map display pages: the one of this app, and the one of its sibling that the app value leaves
/// unopened, though it is rendered.
class MapPages
{
public:
    struct Needs {
        SettingsDrawer &drawer;
        const DeviceMeasures &measures;
        ScreenLayout &layout;
        Theme &theme;
        const qx::Globals &global;
        /// The vessels' names are drawn: a choice of the vessel display's.
        const bool &isshowshipnames;
    };

    explicit MapPages(const Needs &needs);
    Q_DISABLE_COPY_MOVE(MapPages)

    MapOptions options;

    /// Street map, satellite, open map.
    void doOptionsMap1();
    void doOptionsMap2();
    void doOptionsMap3();
    /// 30, 100, 200 or 500 vessels.
    void doObjects(int count);
    void doAutoRefresh();

private:
    Page vesk();
    Page sibling();
    TapTable quality() const;
    std::vector<PageSwitch> drawingSwitches();
    void chooseMap(const QString &id);
    void putQuality(const View &page) const;
    void putMapTypes(const View &page, const QStringList &buttons) const;
    TapSteps chooseTheme(bool night);

    Needs use_;
};

} // namespace pelorin
