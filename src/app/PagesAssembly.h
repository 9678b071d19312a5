#pragma once

#include "settings/pages/CruisePages.h"
#include "settings/pages/LayerPages.h"
#include "settings/pages/MapPages.h"

namespace pelorin {

struct CoreAssembly;
struct DiagnosticsAssembly;
struct EngineAssembly;
struct FilterAssembly;
struct ServicesAssembly;
struct SettingsAssembly;
struct UiAssembly;

/// The settings pages of the map, its layers, the own position, cruising, and units and time.
struct PagesAssembly {
    PagesAssembly(CoreAssembly &core, UiAssembly &ui, ServicesAssembly &services, EngineAssembly &sailing,
                  SettingsAssembly &settings, FilterAssembly &filters, DiagnosticsAssembly &diagnostics);

    MapPages mapPages;
    LayerFlags layers;
    CruisePages cruisePages;

private:
    QVariantMap analyticsFields() const;

    const VesselLooks &looks_;
};

} // namespace pelorin
