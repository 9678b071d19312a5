#include "app/FilterAssembly.h"

#include "app/CoreAssembly.h"
#include "app/SettingsAssembly.h"

namespace pelorin {

FilterAssembly::FilterAssembly(CoreAssembly &core, SettingsAssembly &settings)
    : filter(core.global)
{
    SettingsDrawer &drawer = settings.drawer;
    settings.menu.isFilterActive = [this] { return filter.checkForFilters(); };
    QObject::connect(&filter, &VesselFilter::optionsChanged, &drawer, [&drawer] { drawer.putOptions(); });
    QObject::connect(&filter, &VesselFilter::groupChanged, &drawer,
                     [&drawer](const ShipGroup &group) { drawer.putOptions(group.scope()); });
}

} // namespace pelorin
