#pragma once

#include "format/LatLon.h"
#include "platform/LocationService.h"

namespace pelorin {

class Activity;
class KnownPositions;
class OptionStore;
class PermissionFlows;

/// Keeps the device's last known position fresh with one reading now and then, while the app is in front.
class DevicePosition
{
public:
    struct Needs {
        Clock &clock;
        LocationService &location;
        OptionStore &store;
        const Activity &activity;
        KnownPositions &positions;
        PermissionFlows &permissions;
    };

    explicit DevicePosition(const Needs &needs);

    /// Off, the device's receiver is never used.
    bool myPositionFromDevice = true;
    /// When the last known position was taken, in UTC.
    QString lastgpstimestamp;

    void openGeo();
    void stopOpenGeo();
    /// Makes \a position the last known one, as of now.
    void remember(LatLon position);
    std::optional<LatLon> lastgpspos() const;
    /// Whether \a position lies more than 20 nautical miles from the last known one.
    bool checkhideitVesk(LatLon position) const;

private:
    void onOpenGeo(const LocationUpdate &update);
    void readAgainLater();

    Needs use_;
    std::unique_ptr<LocationReader> reader_;
    Timer nextReading_;
};

} // namespace pelorin
