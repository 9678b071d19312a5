#pragma once

#include "core/Stored.h"

namespace pelorin {

/// The speeds of every update of a cruise. Only their mean is ever asked for, so it holds their sum and
/// their count, and never grows. OptionStore::keep() takes it.
struct CruiseSpeeds {
    /// Knots.
    double sum = 0;
    double count = 0;

    /// A speed that is not finite is left out.
    void append(double knots);
    /// Unrounded; 0 without a speed.
    double mean() const { return count > 0 ? sum / count : 0; }
};

template <>
struct Stored<CruiseSpeeds> : StoredRecord<CruiseSpeeds> {
    /// Also takes a plain list of speeds.
    static std::optional<CruiseSpeeds> read(const QJsonValue &value);

    static void fields(auto &record, auto field)
    {
        field("sum", record.sum);
        field("count", record.count);
    }
};

} // namespace pelorin
