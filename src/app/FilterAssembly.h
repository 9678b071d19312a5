/*
 * Holds the filter and its looks as the shared data, followed by everything that edits them. The
 * editors keep no filter of their own here but are built on these two members, so the order of
 * declaration is also the order of dependence.
 */
#pragma once

#include "settings/filter/CategoryPages.h"
#include "settings/filter/FilterPickers.h"
#include "settings/filter/ShipTypePages.h"
#include "settings/filter/SliderDialogs.h"
#include "settings/filter/VesselDisplayPages.h"
#include "settings/filter/VesselFilter.h"
#include "settings/filter/VesselLooks.h"

namespace pelorin {

struct AccountAssembly;
struct BuildSettings;
struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct SearchAssembly;
struct ServicesAssembly;
struct SettingsAssembly;
struct UiAssembly;

/// The vessel display filter, with the pages and the pickers that edit it.
struct FilterAssembly {
    FilterAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs,
                   ServicesAssembly &services, const AccountAssembly &account, SearchAssembly &search,
                   SettingsAssembly &settings);

    // Declared first because the pickers take a part of it and the dialogs and pages take the
    // whole.
    VesselFilter filter;
    VesselLooks looks;
    FilterPickers pickers;
    // Has to precede displayPages and categoryPages, which both take it.
    SliderDialogs sliderDialogs;
    VesselDisplayPages displayPages;
    CategoryPages categoryPages;
    ShipTypePages shipTypePages;

private:
    // These two are run by the constructor after all members exist, since the functions they hand
    // out read those members later.
    void informDrawer(SettingsAssembly &settings);
    void followAccount(const AccountAssembly &account, const BuildSettings &names);
    QVariantMap analyticsFields() const;
};

} // namespace pelorin
