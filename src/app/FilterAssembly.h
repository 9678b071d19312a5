#pragma once

#include "settings/filter/VesselFilter.h"

namespace pelorin {

struct CoreAssembly;
struct SettingsAssembly;

/// The vessel display filter, with the pages and the pickers that edit it.
struct FilterAssembly {
    FilterAssembly(CoreAssembly &core, SettingsAssembly &settings);

    VesselFilter filter;
};

} // namespace pelorin
