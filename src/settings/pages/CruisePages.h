#pragma once

#include "settings/drawer/Page.h"

namespace pelorin {

class Cruise;
class DeviceMeasures;
class DevicePosition;
class KeepAwake;
class KnownPositions;
class OptionStore;
class SendErrorWarning;
class SettingsDrawer;
struct Units;
struct VesselLooks;

/// The pages of the own position, of cruising and of its alerts.
class CruisePages
{
public:
    struct Needs {
        OptionStore &store;
        SettingsDrawer &drawer;
        const Units &units;
        const KnownPositions &positions;
        const DevicePosition &devicePosition;
        Cruise &cruise;
        KeepAwake &keepAwake;
        SendErrorWarning &sendError;
        VesselLooks &looks;
        const DeviceMeasures &measures;
    };

    explicit CruisePages(const Needs &needs);
    Q_DISABLE_COPY_MOVE(CruisePages)

    /// The radius of the area near the own position, whole nautical miles from 1 to 100.
    int distancenearme = 10;
    bool isestimated = false;
    /// What the cruise panel tells of other vessels; their speed is one of the vessels' looks.
    bool iscruisevesseldistance = true;
    bool iscruisevesseldirection = false;

    /// Refreshes what the reporting panel tells of the position. A tablet shows it beside the drawer.
    std::function<void()> showGpsMarker = [] {};

private:
    Page myPosition();
    Page cruiseMode();
    Page alerts();
    TapTable cruiseChoices();
    void putMyPosition(const View &page) const;
    void putCruiseMode(const View &page) const;
    void putStatistics(const View &page) const;
    void putNearMe(const View &page, int radius) const;

    Needs use_;
};

} // namespace pelorin
