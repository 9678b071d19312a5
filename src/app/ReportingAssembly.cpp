#include "app/ReportingAssembly.h"

#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/ServicesAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

ReportingAssembly::ReportingAssembly(const Platform &platform, CoreAssembly &core, DialogsAssembly &dialogs,
                                     ServicesAssembly &services)
    : vessels(core.store, platform.clock)
    , voyages(core.store, platform.storage)
    , state(core.store)
    , voyagesList({platform.clock, platform.documents, core.store, core.units, dialogs.view,
                   dialogs.lineEditor, services.permissions, state, voyages})
{}

} // namespace pelorin
