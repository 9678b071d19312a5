#pragma once

namespace pelorin {

class KnownPositions;
class SettingsDrawer;
struct Units;

/// Defines the page that chooses how times and coordinates are written and in which units.
void defineTimePage(SettingsDrawer &drawer, Units &units, const KnownPositions &positions);

} // namespace pelorin
