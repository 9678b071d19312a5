#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class SettingsDrawer;
class VesselFilter;
struct ShipGroup;

/// The page that lists the vessel groups, and the page of each group that has sub-types.
class ShipTypePages : public QObject
{
public:
    ShipTypePages(Clock &clock, SettingsDrawer &drawer, VesselFilter &filter);

private:
    void defineShipTypePage();
    void putRow(const View &row, const ShipGroup &group) const;
    void defineGroupPage(const ShipGroup &group);
    void tapSubType(const ShipGroup &group, int code);
    void switchSubType(const ShipGroup &group, int code, Millis offDelay, bool on);

    Clock &clock_;
    SettingsDrawer &drawer_;
    VesselFilter &filter_;
};

} // namespace pelorin
