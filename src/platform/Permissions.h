#pragma once

#include <QObject>

namespace pelorin {

enum class Permission { Location, BackgroundLocation, Storage };
enum class PermissionStatus { Undecided, Denied, OnlyWhenInUse, Granted };

/// The word for \a status in a log: "granted", "onlyWhenInUse", "denied" or "unknown".
QString nameOf(PermissionStatus status);

/// The rights that the user grants the app while it runs.
class Permissions : public QObject
{
    Q_OBJECT

public:
    /// Never asks the user.
    virtual PermissionStatus status(Permission permission) const = 0;
    /// Asks the user. Says false when the request cannot start; otherwise answered() follows once,
    /// after this call has returned.
    virtual bool request(Permission permission) = 0;

signals:
    void answered(pelorin::Permission permission, pelorin::PermissionStatus status);
};

} // namespace pelorin
