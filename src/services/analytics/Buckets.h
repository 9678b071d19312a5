#pragma once

/// Coarse texts for numbers, so that an analytics service can count them.

#include <QList>
#include <QString>

#include <chrono>

namespace pelorin {

/// Names the range between ascending \a edges that \a value falls into: "less than 2", "2-5", ">5".
/// A value of 0 on an edge of 0 is a range of its own. Empty for NaN.
QString bucketValues(double value, const QList<double> &edges);
/// "10-30 seconds", "4-5 minutes".
QString bucketDuration(std::chrono::milliseconds elapsed);

} // namespace pelorin
