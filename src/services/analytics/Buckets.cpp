/*
 * Reduces a number or a time span to the text of the range it lies in. bucketDuration() words the
 * short and very long spans itself and leaves the minutes between to bucketValues().
 */
#include "services/analytics/Buckets.h"

#include "format/Numbers.h"

#include <algorithm>
#include <cmath>

namespace pelorin {

using namespace std::chrono_literals;

QString bucketValues(double value, const QList<double> &edges)
{
    if (std::isnan(value))
        return {};
    if (edges.isEmpty())
        return numberToText(value);
    // Finds the upper end of the range, so a value on an inner edge belongs to the range above it:
    // with edges 2, 5, 10 the value 5 gives "5-10". Zero is the exception and stops at its own
    // edge.
    const auto upper = std::ranges::find_if(
        edges, [value](double edge) { return edge > value || (edge == 0 && value == 0); });
    if (upper == edges.end())
        return '>' + numberToText(edges.last());
    if (upper == edges.begin())
        return *upper == 0 ? QString("0") : "less than " + numberToText(*upper);
    return numberToText(*std::prev(upper)) + '-' + numberToText(*upper);
}

QString bucketDuration(std::chrono::milliseconds elapsed)
{
    if (elapsed < 10s)
        return "less than 10 seconds";
    if (elapsed < 30s)
        return "10-30 seconds";
    if (elapsed < 1min)
        return "30-60 secsonds";
    // Must come before the minutes, whose last edge is 60.
    if (elapsed >= 1h)
        return "more than an hour";
    // For example, 270 seconds are 4.5 minutes and give "4-5 minutes".
    return bucketValues(std::chrono::duration<double>(elapsed) / 1min,
                        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 60})
           + " minutes";
}

} // namespace pelorin
