/*
 * Sets up two search dialogs, for country and for state, on one shared SearchList, and writes the
 * chosen row into RegistrationChoices. The choices ask for a picker by signal; a tap on a row
 * stores the value at once and then, after a short delay, reopens the form that was in use.
 */
#include "account/registration/PlacePickers.h"

#include "account/registration/RegistrationChoices.h"
#include "core/reference/States.h"
#include "dialogs/DialogView.h"
#include "dialogs/SearchList.h"

namespace pelorin {
namespace {

constexpr char countryPicker[] = "selectMyCountryRegister";
constexpr char statePicker[] = "selectMyStateRegister";

} // namespace

PlacePickers::PlacePickers(DialogView &dialogs, SearchList &searchList, RegistrationChoices &choices)
    : dialogs_(dialogs)
    , searchList_(searchList)
    , choices_(choices)
    , countries_(dialogs, searchList, UsaAlias::Accepted)
{
    // Later lambdas take their own copies of this action, since the local variable is gone once
    // the constructor returns.
    const Action putCountries = [this] { countries_.refresh(); };
    const auto chooseCountry = [this](const Country &country) {
        return atOnce([this, country] { choices_.setCountry(country); }) + backToForm();
    };
    const auto chooseState = [this](int index) {
        // The index counts the rows now shown, not all states, so it is looked up in the filtered
        // list: index 2 is the third match for the current search text.
        return atOnce([this, index] { choices_.setState(myStateListSelected_[index]); }) + backToForm();
    };
    define(countryPicker, putCountries, countries_.tapEntry(chooseCountry),
           [this, putCountries] { beginSearch(putCountries); });
    define(statePicker, [this] { putMyStateRegister(); },
           {.control = RowList::container, .row = chooseState});

    connect(&choices_, &RegistrationChoices::countryRequested, this, &PlacePickers::doRegisterCountry);
    connect(&choices_, &RegistrationChoices::stateRequested, this, &PlacePickers::doRegisterState);
}

void PlacePickers::define(const QString &id, const Action &refresh, TapEntry rows, Action rebuild)
{
    searchList_.define(
        {
            .id = id,
            .background = true,
            .opensWithoutFade = true,
            .nextOpensWithoutFade = true,
            .holdsFrameRate = true,
            .setUp = [this, refresh] { beginSearch(refresh); },
            .rebuild = std::move(rebuild),
            .taps = {{"longListUp.bClose", backToForm()}, std::move(rows)},
        },
        {.refresh = refresh});
}

void PlacePickers::doRegisterCountry()
{
    dialogs_.showMessage(countryPicker);
}

void PlacePickers::doRegisterState()
{
    dialogs_.showMessage(statePicker);
}

void PlacePickers::beginSearch(const Action &refresh)
{
    // The rows are filtered by this text, so it must be cleared before the refresh. Otherwise the
    // search typed into the last picker would narrow the new list.
    searchList_.stLongList.setText({});
    refresh();
    searchList_.stLongList.mySetFocus();
}

void PlacePickers::putMyStateRegister()
{
    // The member is replaced together with the rows and in the same order, which keeps a tapped
    // index valid for chooseState.
    myStateListSelected_ = searchStates(choices_.registerCountry(), searchList_.stLongList.text());
    RowList &list = dialogs_.list();
    list.removeList();
    for (const QString &state : std::as_const(myStateListSelected_))
        list.add("kit/SearchRow", {{"text", state}});
    // Called once, after the last row is in place, and also when no state matched and the list is
    // empty.
    searchList_.rowsChanged();
}

TapSteps PlacePickers::backToForm()
{
    return after(tapDelay, [this] { choices_.backToRegisterNew(); });
}

} // namespace pelorin
