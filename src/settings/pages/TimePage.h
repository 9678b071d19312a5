#pragma once

namespace pelorin {

class KnownPositions;
class SettingsDrawer;
class UnitOptions;

/// Defines the page that chooses how times and coordinates are written and in which units.
void defineTimePage(SettingsDrawer &drawer, UnitOptions &units, const KnownPositions &positions);

} // namespace pelorin
