/*
 * Holds the core components by value, so that they live and end together and the higher assemblies
 * can take references to them.
 */
#pragma once

#include "core/Activity.h"
#include "core/CarriedOptions.h"
#include "core/Configuration.h"
#include "core/DeviceMeasures.h"
#include "core/Identity.h"
#include "core/KnownPositions.h"
#include "core/MapProviders.h"
#include "core/OptionStore.h"
#include "core/Performance.h"
#include "core/StoredLogin.h"
#include "core/UnitOptions.h"
#include "core/WebHost.h"
#include "qx/globals/Globals.h"

namespace pelorin {

struct Platform;

/// The components of core/, connected to each other.
struct CoreAssembly {
    explicit CoreAssembly(const Platform &platform);

    // Members are built in this order. The store follows activity, which its function reads, and
    // configuration comes last because it takes activity, host, identity and global.
    qx::Globals global;
    Activity activity;
    OptionStore store;
    CarriedOptions carried{store};
    KnownPositions positions{store};
    StoredLogin login;
    UnitOptions units{store};
    WebHost host;
    DeviceMeasures measures;
    Identity identity;
    Performance performance;
    MapProviders mapProviders;
    Configuration configuration;
};

} // namespace pelorin
