#include "core/KnownPositions.h"

#include "core/OptionStore.h"
#include "format/Geodesy.h"

namespace pelorin {
namespace {

using gravlo::Location;

constexpr Location builtInPosition{37.847748, 23.461075};

/// A stored coordinate of 0 counts as missing.
bool isSet(const Location &position)
{
    return position.lat != 0 && position.lon != 0;
}

/// Restores the two coordinates only as a pair, and leaves their keys alone while there is no position.
void keepPair(OptionStore &store, const QString &prefix, std::optional<Location> &position)
{
    store.onLoad(prefix + "lat", [&position](const QJsonValue &lat) { position = Location{lat.toDouble()}; });
    store.onLoad(prefix + "lon", [&position](const QJsonValue &lon) {
        position->lon = lon.toDouble();
        if (!isSet(*position))
            position.reset();
    });
    store.onSave(prefix + "lat",
                 [&position] { return position ? toStored(position->lat) : QJsonValue::Undefined; });
    store.onSave(prefix + "lon", [&position] {
        return position ? toStored(adjustLon(position->lon)) : QJsonValue::Undefined;
    });
}

} // namespace

KnownPositions::KnownPositions(OptionStore &store)
{
    store.keep("lat", curloc.lat);
    store.readOnly("lon", curloc.lon);
    store.onSave("lon", [this] { return toStored(adjustLon(curloc.lon)); });
    keepPair(store, "home", lastgpspos);
    keepPair(store, "previous", previousgpspos);
    connect(&store, &OptionStore::completing, this, &KnownPositions::completeReferencePosition);
}

void KnownPositions::completeReferencePosition()
{
    if (!isSet(curloc))
        curloc = lastgpspos.value_or(builtInPosition);
}

} // namespace pelorin
