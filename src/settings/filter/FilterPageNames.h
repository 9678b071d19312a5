#pragma once

#include <QString>

namespace pelorin {

inline constexpr QLatin1String advancedPage{"clipVesselDisplayAdvanced"};

/// The page of a filter category or of a vessel group.
inline QString filterPageOf(QStringView key)
{
    return QStringLiteral("clipVesselDisplay%1").arg(key);
}

/// The row that leads to that page.
inline QString filterRowOf(QStringView key)
{
    return QStringLiteral("bSettings%1").arg(key);
}

} // namespace pelorin
