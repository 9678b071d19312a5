/*
 * Builds the vessel filter, its looks, and the pages, pickers and dialogs that edit them, and
 * connects them to three outsiders. Changes in the filter or the pickers make the settings drawer
 * put its options again, the pages ask the account which plan and flags it has, and usage
 * analytics collects the current filter values. What depends on the account is asked for at each
 * call and not stored, so a change of login shows without a further signal.
 */
#include "app/FilterAssembly.h"

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/SearchAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/SettingsAssembly.h"
#include "app/UiAssembly.h"
#include "platform/BuildSettings.h"
#include "platform/Platform.h"

namespace pelorin {

// looks is absent from this list but is built in its declared place, before sliderDialogs and the
// pages that take it.
FilterAssembly::FilterAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                               DialogsAssembly &dialogs, ServicesAssembly &services,
                               const AccountAssembly &account, SearchAssembly &search,
                               SettingsAssembly &settings)
    : filter(core.global)
    , pickers({dialogs.view, dialogs.searchList, ui.picker, search.vesselSearch,
               search.channel.searchObjectList, filter.AF})
    , sliderDialogs({platform.surface, platform.frames, dialogs.view, settings.drawer, filter, looks})
    , displayPages({settings.drawer, filter, looks, sliderDialogs})
    , categoryPages({settings.drawer, filter, pickers, looks, sliderDialogs})
    , shipTypePages(platform.clock, settings.drawer, filter)
{
    informDrawer(settings);
    followAccount(account, platform.settings);
    services.usage.addSettingsSource([this] { return analyticsFields(); });
}

void FilterAssembly::informDrawer(SettingsAssembly &settings)
{
    SettingsDrawer &drawer = settings.drawer;
    // The capture refers to the drawer itself, not to the local name, so it still holds after this
    // function has returned.
    const auto putOptions = [&drawer] { drawer.putOptions(); };
    settings.menu.isFilterActive = [this] { return filter.checkForFilters(); };
    QObject::connect(&pickers, &FilterPickers::optionsChanged, &drawer, putOptions);
    QObject::connect(&filter, &VesselFilter::optionsChanged, &drawer, putOptions);
    // A change within one group puts only the options of that group's scope, where the two
    // connections above name no scope.
    QObject::connect(&filter, &VesselFilter::groupChanged, &drawer,
                     [&drawer](const ShipGroup &group) { drawer.putOptions(group.scope()); });
}

void FilterAssembly::followAccount(const AccountAssembly &account, const BuildSettings &names)
{
    displayPages.hasAdvancedFilters = [&account] {
        return account.accountServices.flags().service_advanced_filters;
    };
    // plan is a reference into the session's user, so the comparison sees the present account. The
    // session has to keep that user object in place for as long as the pages may ask.
    categoryPages.hasSatellitePlan = [&plan = account.session.user().loginaccount, &names] {
        return plan == names.satellitePlan || plan == names.satelliteProfessionalPlan;
    };
}

QVariantMap FilterAssembly::analyticsFields() const
{
    QVariantMap fields{
        {"vesselStyle", looks.vesselStyle},
        {"iswake", looks.iswake},
        {"isiconsizeproportional", looks.isiconsizeproportional},
        {"isAnonymized", looks.isAnonymized},
        {"isshowshipnames", looks.isshowshipnames},
        {"ispredicted", looks.ispredicted},
        {"isunderway", filter.isunderway},
        {"ismoored", filter.ismoored},
    };
    for (const ShipGroup &group : shipGroups()) {
        // Tests whether the flag holds a value, not what the value is: a group switched off is
        // still sent, while a group without a setting adds no key.
        if (const auto &flag = filter.mapfilter.*group.flag)
            fields.insert(group.analyticsName.toString(), *flag);
    }
    return fields;
}

} // namespace pelorin
