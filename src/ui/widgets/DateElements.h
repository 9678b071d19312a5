#pragma once

#include <QDateTime>
#include <QStringList>

namespace pelorin {

/// A minute of the calendar as the user dials it, in no zone. It need not exist: 31 April is one.
struct DateElements {
    int year = 0;
    /// 1 to 12.
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;

    /// As \a date reads in its own zone.
    static DateElements of(const QDateTime &date);
    bool operator==(const DateElements &) const = default;
};

/// What is out of range carries over: 31 April is 1 May.
QDateTime dateFromElementsUTC(const DateElements &elements, int second = 0);
QDateTime dateFromElementsLocal(const DateElements &elements);
/// "2024-3-5%209:7", for the query of an address.
QString dateFromElementsNoSeconds(const DateElements &elements);
/// "Jan" to "Dec".
QStringList shortMonthNames();

} // namespace pelorin
