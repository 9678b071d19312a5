/*
 * Filters the device's location updates into the current fix and announces those good enough to
 * report. doCruise() leads through doAutoTrackingNew() to doGeo(), which starts the reader;
 * geoUpdateHandler() then sorts out unusable updates, and takeFix() updates the fix, the last
 * known position and the cruise totals. Reporting only listens: fixAccepted() is emitted while
 * isvesksending is set, but the fix is kept up to date without it.
 */
#include "reporting/feed/LocationFeed.h"

#include "format/Dates.h"
#include "format/Geodesy.h"
#include "format/Numbers.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/feed/Cruise.h"
#include "reporting/feed/DevicePosition.h"
#include "reporting/records/MyVessels.h"
#include "services/PermissionFlows.h"

namespace pelorin {
namespace {

constexpr Millis updateInterval = 4500ms;
constexpr double goodFixLimit = 20;
constexpr int mostPoorerDrops = 3;
constexpr double knotsPerMps = 1.943844492;

// Destinations that are reserved for trials ashore.
constexpr std::array lenientDestinations{QStringView(u"qzvo"), QStringView(u"qzvo2")};
constexpr double lenientLimit = 2000;
constexpr QStringView simulatedDestination = u"qzvo3";

double finiteOrZero(double value)
{
    return qIsFinite(value) ? value : 0;
}

/// The true course over the leg, cut to a whole degree.
int courseBetween(LatLon from, LatLon to)
{
    return toInt32(rhumbBearing(from, to)) % 360;
}

} // namespace

LocationFeed::LocationFeed(const Needs &needs)
    : use_(needs)
{}

bool LocationFeed::checkGeoSupported()
{
    return use_.permissions.isgeosupported = use_.location.isSupported() && !use_.location.isMuted();
}

void LocationFeed::doCruise()
{
    if (use_.cruise.isTracking())
        return;
    // With no previous position, the next fix adds a leg of 0 and has no measured course. A feed
    // that already runs unlocked keeps its reader and is merely locked again.
    gpspos_.reset();
    use_.cruise.forgetLastTick();
    use_.cruise.isautolock = true;
    if (!use_.cruise.isautotracking)
        doAutoTrackingNew();
}

void LocationFeed::stopCruise()
{
    stopGeo();
    gpspos_.reset();
    use_.cruise.isautotracking = use_.cruise.isautolock = false;
}

void LocationFeed::doAutoTrackingNew()
{
    if (!use_.device.myPositionFromDevice) {
        // No reader is started on this path. The last known position serves as the current one,
        // and the speed goes to 0 so that none lingers from an earlier fix.
        use_.cruise.isautotracking = true;
        fix_.speed = 0;
        gpspos_ = use_.device.lastgpspos();
    } else if (use_.location.isSupported()) {
        use_.cruise.isautotracking = checkGeoSupported();
        if (use_.cruise.isautotracking)
            doGeo();
        else
            emit locationUnusable();
    }
}

void LocationFeed::resume()
{
    if (use_.cruise.isautotracking && !isgeoactive_)
        doGeo();
}

void LocationFeed::doGeo()
{
    if (!use_.location.isSupported())
        return;
    // Sets the update counter back to 0, so that a restarted feed skips its first update again.
    stopGeo();
    use_.permissions.justCheckForGeoPermission();
    isgeoactive_ = true;
    badaccuracycount_ = 0;
    wasgoodaccuracy_ = false;
    use_.state.isveskforcestatic = true;
    use_.state.veskSendingStatus = ReportingState::acquiringLocation;
    // Without permission, or while muted, the feed counts as active but has no reader;
    // isAcquiring() stays true as long as no update comes in.
    if (use_.permissions.hasGeoPermission && !use_.location.isMuted())
        reader_ = use_.location.read(updateInterval,
                                     [this](const LocationUpdate &update) { geoUpdateHandler(update); });
    emit started();
}

// Leaves gpspos_ alone, so after a mere restart the next leg is measured from the old position;
// stopCruise() clears it separately.
void LocationFeed::stopGeo()
{
    isgeoactive_ = false;
    reader_.reset();
    geocounter_ = 0;
    simulatedPosition_.reset();
}

void LocationFeed::geoUpdateHandler(LocationUpdate update)
{
    // Taken before simulated() replaces the update: dropsAsPoorer() judges the accuracy that the
    // device itself gave.
    const double ownAccuracy = roundHalfUp(update.accuracy);
    if (use_.vessels.myVoyage.destination == simulatedDestination) {
        update = simulated(update);
    } else if (geocounter_ == 0) {
        // A receiver's first update is often one that it has kept from its last use.
        geocounter_ = 1;
        return;
    }
    // dropsAsPoorer() must come last, because it counts its drops; an update without finite
    // coordinates does not use one up.
    if (!qIsFinite(update.latitude) || !qIsFinite(update.longitude) || dropsAsPoorer(ownAccuracy))
        return;

    // An unknown accuracy lies within no limit.
    const double accuracy = roundHalfUp(update.accuracy);
    fix_.accuracy = toInt32(accuracy);
    wasgoodaccuracy_ = accuracy <= limit(goodFixLimit);
    if (wasgoodaccuracy_)
        badaccuracycount_ = 0;
    emit updatePassed();
    if (update.latitude == 0)
        return;

    takeFix(update);
    // The skipped first update made the counter 1, and the first fix makes it 2, which ends
    // isAcquiring(). A simulated feed skips none and needs two fixes.
    if (use_.cruise.isautotracking)
        ++geocounter_;
    // With the usual limit, 15.4 m rounds to 15 and is reported, while 15.5 m rounds to 16 and
    // only updates the fix.
    if (use_.state.isvesksending && accuracy <= limit(reportLimit))
        emit fixAccepted(fix_);
}

LocationUpdate LocationFeed::simulated(LocationUpdate update)
{
    const auto last = simulatedPosition_;
    simulatedPosition_ = last ? LatLon(last->lat + 1.0 / 10000, last->lon + 1.0 / 20000) : LatLon(36, 24);
    return {simulatedPosition_->lat, simulatedPosition_->lon, 5, 3, update.altitude};
}

double LocationFeed::limit(double usual) const
{
    // Replaces the filter's limit of 20 and the reporting limit of 15 alike, so at a lenient
    // destination a fix of 500 m counts as good and is reported.
    return std::ranges::count(lenientDestinations, use_.vessels.myVoyage.destination) > 0 ? lenientLimit
                                                                                          : usual;
}

/// A few poorer updates after a good one are taken for a passing disturbance.
bool LocationFeed::dropsAsPoorer(double accuracy)
{
    // After a good update, three of 50 m are dropped and the fourth passes. That one clears
    // wasgoodaccuracy_, so further poor ones pass too, until a good update arms the filter again.
    const bool drops = use_.state.isvesksending && accuracy > limit(goodFixLimit) && wasgoodaccuracy_
                       && badaccuracycount_ < mostPoorerDrops;
    if (drops)
        ++badaccuracycount_;
    return drops;
}

void LocationFeed::takeFix(const LocationUpdate &update)
{
    const LatLon position(update.latitude, update.longitude);
    const auto previous = std::exchange(gpspos_, position);
    use_.device.remember(position);

    // At an unchanged position or a speed of 0 neither branch runs, and the fix keeps its last
    // course, since a leg without length has no direction.
    if (!previous) {
        fix_.rotation = 0;
        fix_.isCourseMeasured = false;
    } else if (position != *previous && update.speed != 0) {
        fix_.rotation = courseBetween(*previous, position);
        fix_.isCourseMeasured = true;
    }
    fix_.lat = position.lat;
    fix_.lon = position.lon;
    fix_.time = use_.clock.now();
    fix_.timeUTC = dateToStringUTC(fix_.time);
    fix_.isSpeedMeasured = qIsFinite(update.speed) && update.speed >= 0;
    fix_.speedmps = std::max(0.0, finiteOrZero(update.speed));
    // Knots to one decimal: 5 m/s is 9.719 knots, 97.19 in tenths, which rounds to 97 and gives
    // 9.7.
    fix_.speed = roundHalfUp(10 * fix_.speedmps * knotsPerMps) / 10;
    fix_.elevation = finiteOrZero(update.altitude);

    use_.cruise.record(fix_.speed,
                       previous ? getDistance(*previous, position, LengthUnit::NauticalMiles) : 0);
}

} // namespace pelorin
