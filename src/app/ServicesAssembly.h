#pragma once

#include "services/Connectivity.h"
#include "services/CountryLocator.h"
#include "services/MessageBanner.h"
#include "services/PermissionFlows.h"
#include "services/ScreenLog.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/UsageAnalytics.h"

namespace pelorin {

struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct UiAssembly;

/// The components of services/, connected to each other and to the layers below.
struct ServicesAssembly {
    ServicesAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs);

    ScreenLog log;
    Analytics analytics;
    UsageAnalytics usage;
    PermissionFlows permissions;
    Connectivity connectivity;
    CountryLocator countries;
    MessageBanner banner;
};

} // namespace pelorin
