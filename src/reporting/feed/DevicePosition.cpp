/*
 * Takes one reading of the device's position, remembers it and waits half an hour for the next.
 * openGeo() starts the reader, and the first finite reading removes it again and sets the timer,
 * which leads back to openGeo().
 */
#include "reporting/feed/DevicePosition.h"

#include "core/Activity.h"
#include "core/KnownPositions.h"
#include "core/OptionStore.h"
#include "format/Dates.h"
#include "format/Geodesy.h"
#include "services/PermissionFlows.h"

namespace pelorin {
namespace {

constexpr Millis updateInterval = 100ms;
constexpr Millis readingPeriod = 30min;
constexpr double farNauticalMiles = 20;

} // namespace

DevicePosition::DevicePosition(const Needs &needs)
    : use_(needs)
    , nextReading_(needs.clock)
{
    use_.store.keep("myPositionFromDevice", myPositionFromDevice, true);
}

void DevicePosition::openGeo()
{
    if (!myPositionFromDevice || !use_.location.isSupported())
        return;
    use_.permissions.justCheckForGeoPermission();
    stopOpenGeo();
    // An inactive app takes no reading but keeps the timer going. Without permission, or while
    // location is muted, neither reader nor timer is set, and nothing more happens until openGeo()
    // is called again.
    if (!use_.activity.isactive)
        readAgainLater();
    else if (use_.permissions.hasGeoPermission && !use_.location.isMuted())
        reader_ =
            use_.location.read(updateInterval, [this](const LocationUpdate &update) { onOpenGeo(update); });
}

void DevicePosition::stopOpenGeo()
{
    nextReading_.stop();
    reader_.reset();
}

void DevicePosition::onOpenGeo(const LocationUpdate &update)
{
    // The reader stays in place here, so a later update can still supply the position.
    if (!qIsFinite(update.latitude) || !qIsFinite(update.longitude))
        return;
    remember({update.latitude, update.longitude});
    stopOpenGeo();
    readAgainLater();
}

void DevicePosition::readAgainLater()
{
    nextReading_.start(readingPeriod, [this] { openGeo(); });
}

void DevicePosition::remember(LatLon position)
{
    use_.positions.lastgpspos = gravlo::Location{position.lat, position.lon};
    lastgpstimestamp = dateToStringUTC(use_.clock.now());
}

std::optional<LatLon> DevicePosition::lastgpspos() const
{
    return use_.positions.lastgpspos;
}

bool DevicePosition::checkhideitVesk(LatLon position) const
{
    const auto last = lastgpspos();
    // Without a last known position the answer is false. A distance of exactly 20 is false as
    // well, 20.1 is true.
    return last && getDistance(*last, position, LengthUnit::NauticalMiles) > farNauticalMiles;
}

} // namespace pelorin
