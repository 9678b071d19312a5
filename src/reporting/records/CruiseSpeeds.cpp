#include "reporting/records/CruiseSpeeds.h"

namespace pelorin {

void CruiseSpeeds::append(double knots)
{
    if (!std::isfinite(knots))
        return;
    sum += knots;
    ++count;
}

std::optional<CruiseSpeeds> Stored<CruiseSpeeds>::read(const QJsonValue &value)
{
    if (!value.isArray())
        return StoredRecord::read(value);
    CruiseSpeeds speeds;
    for (const QJsonValue speed : value.toArray())
        speeds.append(speed.toDouble(qQNaN()));
    return speeds;
}

} // namespace pelorin
