#pragma once

namespace pelorin {

class ReportingState;
class SettingsDrawer;

/// Defines the page that sets how often reports go out. A choice holds from the next fix on.
void defineIntervalsPage(SettingsDrawer &drawer, ReportingState &state);

} // namespace pelorin
