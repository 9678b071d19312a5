#pragma once

#include "reporting/search/FlagPicker.h"
#include "reporting/search/GlobalSearch.h"
#include "reporting/search/MainSearch.h"
#include "reporting/search/OwnVesselList.h"
#include "reporting/search/SearchChannel.h"
#include "reporting/search/VesselSearch.h"

namespace pelorin {

struct AccountAssembly;
struct CoreAssembly;
struct DialogsAssembly;
struct FormsAssembly;
struct Platform;
struct ServicesAssembly;
struct UiAssembly;

/// The searches and the lists that feed the vessel form, connected to the layers below.
struct SearchAssembly {
    SearchAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs,
                   ServicesAssembly &services, const AccountAssembly &account, FormsAssembly &forms);

    SearchChannel channel;
    VesselSearch vesselSearch;
    GlobalSearch globalSearch;
    MainSearch mainSearch;
    OwnVesselList ownVessels;
    FlagPicker flags;
};

} // namespace pelorin
