#pragma once

#include "format/LatLon.h"
#include "platform/LocationService.h"
#include "reporting/records/GpsFix.h"

namespace pelorin {

class Cruise;
class DevicePosition;
class MyVessels;
class PermissionFlows;
class ReportingState;

/// The continuous feed of positions while cruise tracking is on: it filters the device's updates, keeps
/// the current fix, and passes on those that are good enough to report.
class LocationFeed : public QObject
{
    Q_OBJECT

public:
    /// A fix is reported when it is accurate to this many metres.
    static constexpr double reportLimit = 15;

    struct Needs {
        Clock &clock;
        LocationService &location;
        PermissionFlows &permissions;
        ReportingState &state;
        const MyVessels &vessels;
        DevicePosition &device;
        Cruise &cruise;
    };

    explicit LocationFeed(const Needs &needs);

    /// Whether location is usable; also sets `isgeosupported`.
    bool checkGeoSupported();
    /// Starts cruise tracking, unless it is on and locked.
    void doCruise();
    void stopCruise();
    /// Starts the feed again if tracking wants it and it is not running.
    void resume();
    void stopGeo();
    void geoUpdateHandler(LocationUpdate update);

    bool isgeoactive() const { return isgeoactive_; }
    /// The feed runs, but has not got beyond its first update.
    bool isAcquiring() const { return isgeoactive_ && geocounter_ <= 1; }
    /// No value while tracking is off, nor before its first update.
    std::optional<LatLon> gpspos() const { return gpspos_; }
    /// The last update that passed the filter. It outlasts the tracking.
    const GpsFix &currentFix() const { return fix_; }

signals:
    void started();
    /// An update was not dropped as a first or a poorer one, be it otherwise usable or not.
    void updatePassed();
    /// While reporting: the current fix is good enough to report.
    void fixAccepted(const pelorin::GpsFix &fix);
    void locationUnusable();

private:
    void doAutoTrackingNew();
    void doGeo();
    LocationUpdate simulated(LocationUpdate update);
    double limit(double usual) const;
    bool dropsAsPoorer(double accuracy);
    void takeFix(const LocationUpdate &update);

    Needs use_;
    std::unique_ptr<LocationReader> reader_;
    bool isgeoactive_ = false;
    qint64 geocounter_ = 0;
    int badaccuracycount_ = 0;
    bool wasgoodaccuracy_ = false;
    std::optional<LatLon> gpspos_;
    std::optional<LatLon> simulatedPosition_;
    GpsFix fix_;
};

} // namespace pelorin
