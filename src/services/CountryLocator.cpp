#include "services/CountryLocator.h"

#include "core/Identity.h"
#include "core/KnownPositions.h"
#include "core/reference/CountryPositions.h"

#include <QHash>

namespace pelorin {
namespace {

int zoomFor(const QString &country)
{
    static const QHash<QString, int> largeCountries{
        {"RU", 4}, {"US", 5}, {"CN", 5}, {"CA", 5}, {"BR", 5}, {"AU", 5}, {"IN", 5},
    };
    constexpr int usualZoom = 7;
    return largeCountries.value(country, usualZoom);
}

} // namespace

CountryLocator::CountryLocator(const Identity &identity, KnownPositions &positions)
    : identity_(identity)
    , positions_(positions)
{}

void CountryLocator::goCountry(const QString &code)
{
    const QString country = code.isEmpty() ? identity_.getCountryCode() : code.toUpper();
    const gravlo::Location position{getCountryLat(country), getCountryLon(country)};
    if (position.lat == 0 && position.lon == 0)
        return;
    positions_.curloc = position;
    curzoom_ = zoomFor(country);
}

} // namespace pelorin
