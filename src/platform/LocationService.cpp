#include "platform/LocationService.h"

#include <limits>

namespace pelorin {
namespace {

/// No boat goes faster than this, in metres a second; a receiver that says more is wrong.
constexpr double fastestSpeed = 100;
/// In metres: below the deepest a boat's receiver lies, and above the highest lake that carries one.
constexpr double lowestAltitude = -1000;
constexpr double highestAltitude = 10000;

bool isWithin(double value, double least, double most)
{
    return value >= least && value <= most;
}

} // namespace

LocationUpdate plausible(LocationUpdate update)
{
    if (!isWithin(update.latitude, -90, 90) || !isWithin(update.longitude, -180, 180))
        update.latitude = update.longitude = qQNaN();
    if (!isWithin(update.accuracy, 0, std::numeric_limits<double>::max()))
        update.accuracy = qQNaN();
    if (!isWithin(update.speed, 0, fastestSpeed))
        update.speed = qQNaN();
    if (!isWithin(update.altitude, lowestAltitude, highestAltitude))
        update.altitude = qQNaN();
    return update;
}

LocationReader::LocationReader(LocationService &service, Millis interval, Handler handler)
    : service_(service)
    , interval_(interval)
    , handler_(std::move(handler))
{
    service_.readers_.append(this);
    service_.demandChanged();
}

LocationReader::~LocationReader()
{
    service_.readers_.removeOne(this);
    service_.demandChanged();
}

std::unique_ptr<LocationReader> LocationService::read(Millis interval, LocationReader::Handler handler)
{
    return std::unique_ptr<LocationReader>(new LocationReader(*this, interval, std::move(handler)));
}

std::optional<Millis> LocationService::demand() const
{
    if (readers_.isEmpty())
        return std::nullopt;
    return std::ranges::min(readers_, {}, &LocationReader::interval_)->interval_;
}

void LocationService::deliverToAll(const LocationUpdate &update)
{
    deliver(update, [](LocationReader &) { return true; });
}

void LocationService::deliverWhereDue(const LocationUpdate &update, Millis now)
{
    deliver(update, [now](LocationReader &reader) {
        if (now < reader.nextDue_)
            return false;
        // A receiver has a beat of its own. Counting from the moment that was due keeps the interval
        // on average; after a gap the count starts afresh, so that no burst follows.
        const bool onSchedule = reader.nextDue_ > 0ms && now - reader.nextDue_ < reader.interval_ / 2;
        reader.nextDue_ = (onSchedule ? reader.nextDue_ : now) + reader.interval_;
        return true;
    });
}

void LocationService::deliver(const LocationUpdate &given, const std::function<bool(LocationReader &)> &takes)
{
    const LocationUpdate update = plausible(given);
    // A handler may make and destroy readers, its own among them.
    const QList<QPointer<LocationReader>> readers(readers_.begin(), readers_.end());
    for (const auto &reader : readers) {
        if (!reader || !takes(*reader))
            continue;
        const LocationReader::Handler handler = reader->handler_;
        handler(update);
    }
}

} // namespace pelorin
