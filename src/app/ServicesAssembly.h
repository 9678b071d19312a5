#pragma once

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
};

} // namespace pelorin
