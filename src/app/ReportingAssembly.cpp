#include "app/ReportingAssembly.h"

#include "app/CoreAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

ReportingAssembly::ReportingAssembly(const Platform &platform, CoreAssembly &core)
    : vessels(core.store, platform.clock)
    , voyages(core.store, platform.storage)
    , state(core.store)
{}

} // namespace pelorin
