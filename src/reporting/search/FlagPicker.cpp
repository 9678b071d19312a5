/*
 * Registers a country list with the shared search list, fills it, and carries the chosen country
 * back to the vessel form. Opening and rebuilding both pass through doSelectMyCountry(), while a
 * refresh touches the rows alone. A tap on a country and a tap on close both end in leave(), which
 * empties the search before the form returns.
 */
#include "reporting/search/FlagPicker.h"

#include "dialogs/DialogView.h"
#include "dialogs/SearchList.h"
#include "reporting/forms/VesselForm.h"
#include "reporting/search/SearchChannel.h"

namespace pelorin {
namespace {

constexpr char dialogId[] = "selectMyCountry";

} // namespace

FlagPicker::FlagPicker(const Needs &needs)
    : use_(needs)
    , rows_(needs.dialogs, needs.searchList, UsaAlias::Ignored)
{
    use_.searchList.define({
                               .id = dialogId,
                               .background = true,
                               .holdsFrameRate = true,
                               .rebuild = [this] { doSelectMyCountry(); },
                               .taps = {{"longListUp.bClose", leave()},
                                        rows_.tapEntry(std::bind_front(&FlagPicker::choose, this))},
                               .onBack = [this] { use_.form.doBackToMyVessel(); },
                           },
                           {.refresh = [this] { rows_.refresh(); }});
}

void FlagPicker::doSelectMyCountry()
{
    if (!use_.dialogs.isOpen(dialogId))
        use_.dialogs.showMessage(dialogId);
    rows_.refresh();
    use_.searchList.stLongList.mySetFocus();
}

TapSteps FlagPicker::choose(const Country &country)
{
    // Holds a copy of the country, because the step runs after choose() has returned and its
    // argument may be gone.
    const Action store = [&vessel = use_.form.myVessel, country] {
        vessel.country = country.name.toString();
        vessel.countrycode = country.code.toString();
    };
    return atOnce(store) + leave();
}

TapSteps FlagPicker::leave()
{
    // The vessel list uses the same field and the same finds, so nothing from here may carry over.
    const Action forgetSearch = [this] {
        use_.searchList.stLongList.setText({});
        use_.channel.searchObjectList.clear();
    };
    return atOnce(forgetSearch) + after(tapDelay, [this] { use_.form.doBackToMyVessel(); });
}

} // namespace pelorin
