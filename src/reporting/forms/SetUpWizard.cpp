/*
 * Shows which of three steps are still to do, namely login, vessel and destination, and sends the
 * user to the place for each. The state of a step is not stored but worked out from the login, the
 * vessels and the voyage whenever it is asked for. doVeskSetup() is the centre: it sets
 * isveskwizard_ from the open steps, then shows the wizard or closes the open dialog. While that
 * flag is set, comeBack() puts the wizard in the place of a closing dialog. A second dialog offers
 * a new voyage or the past ones.
 */
#include "reporting/forms/SetUpWizard.h"

#include "account/LoginDialog.h"
#include "account/WebSession.h"
#include "core/StoredLogin.h"
#include "dialogs/DialogView.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/forms/VesselList.h"
#include "reporting/records/MyVessels.h"
#include "services/Connectivity.h"
#include "ui/entry/OptionPicker.h"

namespace pelorin {
namespace {

constexpr QLatin1String wizardId{"veskSetup"};
constexpr Millis startUpDelay = 1s;
constexpr int stepCount = 3;

} // namespace

SetUpWizard::SetUpWizard(const Needs &needs)
    : use_(needs)
{
    defineWizard();
    defineStartCruising();
}

void SetUpWizard::defineWizard()
{
    const TapSteps logIn = after(tapDelay, [this] { use_.loginDialog.showLogin(); });
    // What was to follow an earlier login is cleared first, so that this login doesn't set it off.
    const TapSteps logInFirst = atOnce([this] { use_.session.todoafterlogin = AfterLogin::Nothing; }) + logIn;
    // Conditions of one button overlap, so the order of the entries matters. With no user logged
    // in and an empty list, all three entries of "bStep2" apply, and the login has to come before
    // the search, and the search before the list.
    TapTable taps{
        {"bClose", atOnce([this] { end(); }) + use_.dialogs.closeLater()},
        {"bStep1", logIn, [this] { return checkVeskWizard1(); }},
        {"bStep2", logInFirst, [this] { return checkVeskWizard2() && !use_.session.islogin(); }},
        {"bStep2", use_.vesselList.searchLater(), [this] { return use_.vessels.myVesselsList.isEmpty(); }},
        {"bStep2", use_.vesselList.showLater(), [this] { return checkVeskWizard2(); }},
        {"bStep3", logInFirst, [this] { return checkVeskWizard3() && !use_.session.islogin(); }},
        {"bStep3", request(&SetUpWizard::voyageFormRequested), [this] { return checkVeskWizard3(); }},
    };
    // The flag goes first. If it were still set when the dialog closes, comeBack() would open the
    // wizard again.
    const Action dismiss = [this] {
        end();
        use_.dialogs.doHideMessageClip();
    };
    use_.dialogs.define({
        .id = wizardId,
        .background = true,
        .setUp = [this] { putSteps(); },
        .taps = std::move(taps),
        .onBack = dismiss,
    });
}

void SetUpWizard::defineStartCruising()
{
    const TapSteps close = use_.dialogs.closeLater();
    use_.dialogs.define({
        .id = "startCruising",
        .background = true,
        .taps = {{"bClose", close},
                 {"bStartCruising", request(&SetUpWizard::voyageFormRequested)},
                 {"bPastVoyages", request(&SetUpWizard::pastVoyagesRequested)},
                 {.control = "back", .steps = close, .flashes = false, .reach = TapReach::Always}},
    });
}

TapSteps SetUpWizard::request(void (SetUpWizard::*signal)())
{
    // The signal is passed as a member pointer and emitted only after tapDelay.
    return after(tapDelay, [this, signal] { emit(this->*signal)(); });
}

bool SetUpWizard::checkVeskWizard1() const
{
    // A stored user name alone isn't enough: the step stays open while istrylogin is false.
    return use_.login.loginusername.isEmpty() || !use_.login.istrylogin;
}

bool SetUpWizard::checkVeskWizard2() const
{
    return !use_.vessels.selectedVessel();
}

bool SetUpWizard::checkVeskWizard3() const
{
    return use_.vessels.myVoyage.destination.isEmpty();
}

int SetUpWizard::openSteps() const
{
    return int(checkVeskWizard1()) + int(checkVeskWizard2()) + int(checkVeskWizard3());
}

void SetUpWizard::offerAtStartUp()
{
    // The steps are checked now and again in doVeskSetup() a second later, so a step finished in
    // between counts.
    if (checkVeskWizard())
        use_.clock.after(startUpDelay, this, [this] { doVeskSetup(); });
}

void SetUpWizard::doVeskSetup()
{
    if (!use_.connectivity.isinternet())
        return;
    // The flag is set before any dialog is touched, so with all steps done a comeBack() from here
    // on returns false and lets the dialog close.
    isveskwizard_ = checkVeskWizard();
    if (isveskwizard_)
        use_.dialogs.showMessage(wizardId, use_.picker.isScrollList() ? Fade::None : Fade::AsUsual);
    else
        use_.dialogs.doHideMessageClip();
}

void SetUpWizard::refresh()
{
    if (use_.dialogs.isOpen(wizardId))
        doVeskSetup();
}

bool SetUpWizard::comeBack()
{
    // Out of reach of the service the dialog simply closes, and the wizard waits for a later one.
    if (!isveskwizard_ || !use_.connectivity.isinternet())
        return false;
    doVeskSetup();
    return true;
}

void SetUpWizard::openStartCruising()
{
    // A voyage that is being sent, or a start that is still silent, holds the offer back, as does
    // a missing connection.
    if (use_.connectivity.isinternet() && !use_.state.isvesksending && !use_.state.isStartVeskSilent)
        use_.dialogs.showMessage("startCruising");
}

void SetUpWizard::putSteps()
{
    const View view = use_.dialogs.view();
    view["bStep1"].setOn(!checkVeskWizard1());
    view["bStep2"].setOn(!checkVeskWizard2());
    view["bStep3"].setOn(!checkVeskWizard3());
    // These two follow the stored data and not the steps. With a user name but istrylogin false,
    // the "login" segment shows although step 1 is still open.
    if (!use_.login.loginusername.isEmpty())
        view["setupLoginClip"].setSegment("login");
    if (!use_.vessels.myVesselsList.isEmpty())
        view["registerSelectClip"].setSegment("select");
    // Whole-number division gives 33 for one step done, 66 for two and 100 for three. With none
    // done the result is 0 and the text stays as the artwork has it.
    if (const int percent = 100 * (stepCount - openSteps()) / stepCount)
        view["text_profile"].setText(QStringLiteral("Your profile is %1% completed").arg(percent));
}

} // namespace pelorin
