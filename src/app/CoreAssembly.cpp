/*
 * Builds the core components and passes the map providers that arrive with the configuration on to
 * MapProviders.
 */
#include "app/CoreAssembly.h"

#include "platform/Platform.h"

namespace pelorin {

// The store gets a function rather than a value, so it sees the activity as it is at each call.
CoreAssembly::CoreAssembly(const Platform &platform)
    : store(platform.storage, platform.clock, [this] { return activity.isactive; })
    , login(store, platform.credentials)
    , host(platform.settings, store)
    , measures({platform.info, platform.surface, store, global})
    , identity({platform.info, platform.settings, platform.clock, store, global})
    , performance(platform.battery, store)
    , mapProviders(platform.settings)
    , configuration({platform.clock, platform.http, platform.settings, activity, host, identity, global})
{
    // No receiver is named, so the connection lasts as long as configuration, which is declared
    // after mapProviders and therefore destroyed before it.
    QObject::connect(&configuration, &Configuration::mapProvidersArrived,
                     [this](const QJsonValue &member) { mapProviders.replace(member); });
}

} // namespace pelorin
