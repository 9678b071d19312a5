#pragma once

#include "platform/Alarms.h"
#include "platform/Documents.h"
#include "platform/linux/desktop/GrantedPermissions.h"
#include "platform/linux/desktop/PowerProfiles.h"
#include "platform/linux/desktop/ScreenSaverLock.h"
#include "platform/linux/desktop/SystemNetwork.h"
#include "platform/linux/location/LocationSource.h"
#include "platform/linux/notifications/DesktopNotifications.h"

namespace pelorin {

/// The real forms of the services that reporting relies on. None does any work before its first use.
struct LinuxServices {
    LinuxServices(Clock &clock, Lifecycle &lifecycle, const LocationSource &source, const QString &dataDir);

    GrantedPermissions permissions;
    std::unique_ptr<LocationService> location;
    DesktopNotifications notifications;
    PowerProfiles modes;
    Alarms alarms;
    ScreenSaverLock wakeLock;
    SystemNetwork network;
    Documents documents;
};

} // namespace pelorin
