/*
 * Holds the diagnostics components in the order in which they depend on each other. The other
 * assemblies appear only as constructor parameters, by reference, so declaring them is enough
 * here.
 */
#pragma once

#include "diagnostics/AppServerProbe.h"
#include "diagnostics/DebugConsole.h"
#include "diagnostics/Handout.h"
#include "diagnostics/IdDialogs.h"
#include "diagnostics/ScreenReadOuts.h"
#include "diagnostics/UserStatistics.h"

namespace pelorin {

struct AccountAssembly;
struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct SearchAssembly;
struct ServicesAssembly;
struct SettingsAssembly;
struct UiAssembly;

/// The components of diagnostics/, connected to the layers below.
struct DiagnosticsAssembly {
    DiagnosticsAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                        DialogsAssembly &dialogs, ServicesAssembly &services, AccountAssembly &account,
                        SearchAssembly &search, SettingsAssembly &settings);

    // Shared by ids and statistics, so it has to stay declared before both.
    Handout handout;
    IdDialogs ids;
    UserStatistics statistics;
    ScreenReadOuts readOuts;
    AppServerProbe probe;
    // Built from the four members above it; moved up, it would be handed references to members not
    // yet constructed.
    DebugConsole console;
};

} // namespace pelorin
