#include "app/SearchAssembly.h"

#include "app/AccountAssembly.h"
#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/FormsAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

SearchAssembly::SearchAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                               DialogsAssembly &dialogs, ServicesAssembly &services,
                               const AccountAssembly &account, FormsAssembly &forms)
    : channel({core.host, core.global, core.positions, ui.indicator})
    , vesselSearch({platform.http, channel, dialogs.view, services.analytics})
    , globalSearch({platform.http, channel, ui.picker, services.analytics})
    , mainSearch({platform.surface, platform.clock, channel, globalSearch})
    , ownVessels({dialogs.view, dialogs.searchList, channel, vesselSearch, forms.vesselForm})
    , flags({dialogs.view, dialogs.searchList, channel, forms.vesselForm})
{
    globalSearch.account = [&account] {
        return GlobalSearch::Account{account.session.islogin(),
                                     account.accountServices.flags().service_vessel_notes};
    };
    QObject::connect(&forms.vesselList, &VesselList::searchRequested, &channel,
                     [this] { ownVessels.doSelectMyVessel(); });
    QObject::connect(&forms.vesselForm, &VesselForm::countryRequested, &channel,
                     [this] { flags.doSelectMyCountry(); });
}

} // namespace pelorin
