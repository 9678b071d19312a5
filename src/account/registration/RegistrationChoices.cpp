/*
 * Keeps the answers that registration forms share, such as country, state and type of use, along
 * with whether failed checks are marked. A tap changes a value and then emits changed, and the
 * form answers by calling draw with its own checks joined to those from here. The first incomplete
 * submit turns the marking on, and it stays on until reset. The object also remembers which dialog
 * to reopen after a picker.
 */
#include "account/registration/RegistrationChoices.h"

#include "account/AccountRequests.h"
#include "account/FormErrors.h"
#include "core/Build.h"
#include "core/reference/States.h"
#include "dialogs/DialogView.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"

namespace pelorin {
namespace {

constexpr Millis choiceDelay = 50ms;
/// Stays in sight above the control that the form scrolls to.
constexpr double headroom = 31;

} // namespace

RegistrationChoices::RegistrationChoices(DialogView &dialogs, FormErrors &errors)
    : dialogs_(dialogs)
    , errors_(errors)
{}

void RegistrationChoices::reset(const QString &countryCode)
{
    registerCountry_ = getCountryNameFromCode(countryCode);
    // Name and code stay a pair: a code with no known name leaves both empty, and the country
    // check then fails until the user picks one.
    registerCountryCode_ = registerCountry_.isEmpty() ? QString() : countryCode;
    registerState_.clear();
    registerUseID_.reset();
    isStrict_ = false;
}

void RegistrationChoices::setCountry(const Country &country)
{
    registerCountry_ = country.name.toString();
    registerCountryCode_ = country.code.toString();
    // The state belongs to the earlier country. It is cleared even if the same country is chosen
    // again.
    registerState_.clear();
}

void RegistrationChoices::adoptOpenForm()
{
    // Must run while the form is the current dialog, because this is the position that
    // backToRegisterNew returns to from a picker.
    form_ = dialogs_.pos();
    emit changed();
}

void RegistrationChoices::backToRegisterNew()
{
    dialogs_.showMessage(form_);
}

TapTable RegistrationChoices::taps()
{
    TapTable table{
        {"bCountry", after(tapDelay, [this] { emit countryRequested(); })},
        {"bState", after(tapDelay, [this] { emit stateRequested(); })},
        choice("bSubscribe", [this] { isRegisterSubscribe_ = !isRegisterSubscribe_; }),
    };
    // Each button's lambda copies the value of its own loop step, so it still holds after the loop
    // ends.
    for (const auto &[use, button] : useButtons)
        table.push_back(choice(button, [this, chosen = use] { registerUseID_ = chosen; }));
    return table;
}

TapEntry RegistrationChoices::choice(const QString &control, Action change)
{
    // The change runs before changed is emitted, so the redraw already sees the new value.
    return {.control = control,
            .steps = after(choiceDelay, std::move(change)) + after(choiceDelay, [this] { emit changed(); }),
            .flashes = false};
}

RegistrationChoices::Checks RegistrationChoices::checks() const
{
    // An empty state passes if the chosen country has no states, and fails if it has some.
    return {
        {"bCountry", !registerCountry_.isEmpty()},
        {"bState", !registerState_.isEmpty() || !hasStates(registerCountry_)},
        {"useRedBack", registerUseID_.has_value()},
    };
}

void RegistrationChoices::draw(const Checks &checks) const
{
    dialogs_["bCountry"].setText(registerCountry_);
    dialogs_["bState"].setText(registerState_);
    dialogs_["bState"].setEnabled(hasStates(registerCountry_));
    // While no use is chosen, the empty optional equals none of the values and every button is
    // drawn off.
    for (const auto &[use, button] : useButtons)
        dialogs_[button].setOn(use == registerUseID_);
    dialogs_["bSubscribe"].setOn(isRegisterSubscribe_);
    if (isStrict_)
        putErrors(checks);
}

void RegistrationChoices::putErrors(const Checks &checks) const
{
    for (const auto &[control, passes] : checks) {
        // Only a view marked invalid goes back to idle, so a passing control in some other segment
        // keeps it.
        const View view = dialogs_[control];
        if (!passes)
            view.setSegment("invalid");
        else if (view.segment() == "invalid")
            view.setSegment("idle");
    }
}

bool RegistrationChoices::submit(const QString &form, const Checks &checks)
{
    const auto failed = std::ranges::find(checks, false, &Check::passes);
    const bool isComplete = failed == checks.end();
    // Must be set before changed is emitted below, because the redraw reads it to decide whether
    // to mark the failed controls.
    isStrict_ = isStrict_ || !isComplete;
    // A submit comes after a delay, in which the form may have gone.
    if (!dialogs_.isOpen(form))
        return isComplete;

    emit changed();
    if (isComplete) {
        errors_.hide();
        dialogs_.setBusy(true);
    } else {
        errors_.show("You must complete correctly all fields");
        restoreMessageScrollClip(dialogs_[failed->control]);
    }
    return isComplete;
}

void RegistrationChoices::restoreMessageScrollClip(const View &control) const
{
    // The position is taken inside the scrolled content. At a top of 200 the form scrolls to 169,
    // which leaves 31 above the control; at 20 it does not scroll.
    const double top = dialogs_["scrollClipInside"].fromSurface(control.surfaceRect().topLeft()).y();
    if (top > headroom)
        dialogs_.messageScroll()->scrollTo(top - headroom);
}

FormFields RegistrationChoices::fields() const
{
    FormFields form{
        {"COUNTRY", registerCountryCode_},
        {"STATE", registerState_},
        {"Terms", "Terms"},
        {"newsletters", QString::number(int(isRegisterSubscribe_))},
        isMobileField,
        {"store", build::store},
        {"app", build::app},
    };
    // The field is left out altogether while no use is chosen, instead of being sent with a
    // default.
    if (registerUseID_)
        form.emplaceBack("type_of_use", QString::number(int(*registerUseID_)));
    return form;
}

} // namespace pelorin
