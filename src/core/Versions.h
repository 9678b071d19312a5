#pragma once

/// Dotted version texts, such as "1.0.32". A part that is missing or no number counts as 0.

#include <QString>

namespace pelorin {

/// 1 when \a first is the later one, 2 when \a second is, and 0 when they are equal.
int findLatestVersion(const QString &first, const QString &second);
/// Each part weighs 1000 times the next: "1.0.32" gives 1000032.
double versionStringToNumber(const QString &version);

} // namespace pelorin
