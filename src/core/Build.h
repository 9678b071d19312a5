#pragma once

/// The constants by which this build names itself to the service and to the user.

#include <QString>

namespace pelorin::build {

inline const QString store = QStringLiteral("google");
/// Stands for the store in the device fingerprint.
inline const QString storeCode = QStringLiteral("33");
inline const QString app = QStringLiteral("vesk");
inline const QString appName = QStringLiteral("vESK");
inline const QString currentVersion = QStringLiteral("1.0.32");
inline constexpr bool is64bit = true;

} // namespace pelorin::build
