#pragma once

#include "reporting/engine/ReportingState.h"
#include "reporting/records/MyVessels.h"
#include "reporting/records/MyVoyages.h"

namespace pelorin {

struct CoreAssembly;
struct Platform;

/// The components of reporting/, connected to each other.
struct ReportingAssembly {
    ReportingAssembly(const Platform &platform, CoreAssembly &core);

    MyVessels vessels;
    MyVoyages voyages;
    ReportingState state;
};

} // namespace pelorin
