#pragma once

namespace pelorin {

class SettingsDrawer;

/// The map layers that the layers page shows. Nothing changes them: no screen of the app draws a map.
struct LayerFlags {
    bool isshowportsgroup = false;
    bool isshowports = false;
    bool isshowmarinas = false;
    bool isshowanchorages = false;
    bool isshowlightsgroup = false;
    bool isshowstationsgroup = false;
};

/// Defines the layers pages and the pages of densities, weather, notifications, ports and storms. Their
/// switches choose nothing: only the vessels layer, which the vessel filter keeps in \a isshowshipsgroup,
/// and \a flags are drawn.
void defineLayerPages(SettingsDrawer &drawer, const LayerFlags &flags, const bool &isshowshipsgroup);

} // namespace pelorin
