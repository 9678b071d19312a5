#include "app/PagesAssembly.h"

#include "app/CoreAssembly.h"
#include "app/DiagnosticsAssembly.h"
#include "app/EngineAssembly.h"
#include "app/FilterAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/SettingsAssembly.h"
#include "app/UiAssembly.h"
#include "settings/pages/TimePage.h"

namespace pelorin {

PagesAssembly::PagesAssembly(CoreAssembly &core, UiAssembly &ui, ServicesAssembly &services,
                             EngineAssembly &sailing, SettingsAssembly &settings, FilterAssembly &filters,
                             DiagnosticsAssembly &diagnostics)
    : mapPages(
        {settings.drawer, core.measures, ui.layout, ui.theme, core.global, filters.looks.isshowshipnames})
    , cruisePages({core.store, settings.drawer, core.units, core.positions, sailing.devicePosition,
                   sailing.cruise, sailing.keepAwake, sailing.sendError, filters.looks, core.measures})
    , looks_(filters.looks)
{
    cruisePages.showGpsMarker = [&status = sailing.status] { status.refresh(); };
    defineLayerPages(settings.drawer, layers, filters.filter.isshowshipsgroup);
    defineTimePage(settings.drawer, core.units, core.positions);
    services.usage.addSettingsSource([this] { return analyticsFields(); });
    diagnostics.statistics.mapprovider = [this] { return mapPages.options.mapprovider; };
}

QVariantMap PagesAssembly::analyticsFields() const
{
    const MapOptions &map = mapPages.options;
    return {
        {"isautorefresh", map.isautorefresh},
        {"ismapscale", map.ismapscale},
        {"iszoombuttons", map.iszoombuttons},
        {"isdownclip", map.isdownclip},
        {"mapprovider", map.mapprovider},
        {"maxshow", map.maxshow},
        {"isshowports", layers.isshowports},
        {"isshowmarinas", layers.isshowmarinas},
        {"isshowanchorages", layers.isshowanchorages},
        {"isshowlightsgroup", layers.isshowlightsgroup},
        {"isshowstationsgroup", layers.isshowstationsgroup},
        {"isestimated", cruisePages.isestimated},
        {"iscruisevesseldistance", cruisePages.iscruisevesseldistance},
        {"iscruisevesseldirection", cruisePages.iscruisevesseldirection},
        {"iscruisevesselspeed", looks_.iscruisevesselspeed},
    };
}

} // namespace pelorin
