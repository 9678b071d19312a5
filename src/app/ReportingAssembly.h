#pragma once

#include "reporting/engine/ReportingState.h"
#include "reporting/records/MyVessels.h"
#include "reporting/records/MyVoyages.h"
#include "reporting/voyages/VoyagesList.h"

namespace pelorin {

struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct ServicesAssembly;

/// The components of reporting/, connected to each other.
struct ReportingAssembly {
    ReportingAssembly(const Platform &platform, CoreAssembly &core, DialogsAssembly &dialogs,
                      ServicesAssembly &services);

    MyVessels vessels;
    MyVoyages voyages;
    ReportingState state;
    VoyagesList voyagesList;
};

} // namespace pelorin
