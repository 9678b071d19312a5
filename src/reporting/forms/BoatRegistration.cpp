/*
 * Registers the boat of the vessel form with the service and saves it under the MMSI that comes
 * back. The "noMMSI" question starts it: Yes copies the form and the selected list entry into an
 * Application, shows the waiting dialog and has the session checked, and the request goes out in
 * sendRegisterVesselAfterCheck(). The answer is applied to the Application that was sent, not to
 * the form as it stands by then. An answer with an MMSI goes through VesselForm::doSetVeskVessel()
 * into the list, and failures lead to a dialog whose "bTryAgain" sends the same Application again.
 */
#include "reporting/forms/BoatRegistration.h"

#include "account/WebSession.h"
#include "core/Json.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "format/Texts.h"
#include "platform/Http.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/forms/FormEditors.h"
#include "reporting/forms/VesselForm.h"
#include "reporting/records/MyVessels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pelorin {
namespace {

constexpr QLatin1String waitingId{"registering"};
constexpr Millis longestWait = 5s;
constexpr int staticReportsOfNewVessel = 3;

} // namespace

/// The form as it was when the user asked. By the time of the answer, the form and the selection may well
/// be another vessel's.
struct BoatRegistration::Application {
    VesselRecord boat;
    /// The entry of the list that the boat is saved over. A new boat has none.
    std::optional<VesselRecord> listedAs;
};

BoatRegistration::BoatRegistration(const Needs &needs)
    : use_(needs)
{
    defineDialogs();
}

void BoatRegistration::defineDialogs()
{
    DialogView &dialogs = use_.dialogs;
    const Action backToForm = [this] { use_.form.doBackToMyVessel(); };
    const TapSteps send = after(tapDelay, [this] { sendRegisterVessel(); });
    dialogs.define({
        .id = "noMMSI",
        .background = true,
        .taps = {{"bClose", after(tapDelay, backToForm)}, {"bYes", atOnce([this] { takeForm(); }) + send}},
        .onBack = backToForm,
    });
    dialogs.define({.id = waitingId, .setUp = [&dialogs] { dialogs.setBusy(true); }});
    dialogs.define(
        {.id = "couldNotRegisterMMSI", .taps = {{"bClose", dialogs.closeLater()}, {"bTryAgain", send}}});

    // Both buttons leave by the same rules, so the two tables are joined into one.
    TapTable leave = use_.form.leaveSaved("bClose");
    std::ranges::move(use_.form.leaveSaved("bOK"), std::back_inserter(leave));
    dialogs.define({.id = "boatRegistered", .background = true, .taps = leave});
}

void BoatRegistration::takeForm()
{
    application_ = std::make_shared<Application>(Application{use_.form.myVessel});
    if (const VesselRecord *selected = use_.vessels.selectedVessel())
        application_->listedAs = *selected;
}

void BoatRegistration::sendRegisterVessel()
{
    use_.dialogs.showMessage(waitingId);
    // This limits only how long the dialog stays. The request isn't cancelled, and an answer that
    // comes after 5 s is still handled.
    use_.clock.after(longestWait, this, [this] { hideRegisteringScreen(); });
    use_.session.checkLoginVeskRegister();
}

void BoatRegistration::hideRegisteringScreen()
{
    if (use_.dialogs.isOpen(waitingId))
        use_.dialogs.doHideMessageClip();
}

void BoatRegistration::sendRegisterVesselAfterCheck()
{
    // "bTryAgain" comes here without taking the form again, so an application that is already
    // there is kept.
    if (!application_)
        takeForm();
    VesselRecord &boat = application_->boat;
    QString shipname = replaceInvalidCharacters(boat.sname);
    if (shipname.size() > longestName)
        boat.sname = shipname = cutText(shipname, longestName);

    const QJsonArray body{QJsonObject{{"shipname", shipname}, {"flag", boat.countrycode}}};
    const HttpRequest request{
        .address = use_.host.api("/register_vessel"),
        .headers = {{"Content-type", "application/json"}},
        .body = QJsonDocument(body).toJson(QJsonDocument::Compact),
    };
    // The handler holds its own share of the application. A later takeForm() replaces application_
    // but leaves this one alive and unchanged until its answer is handled.
    const HttpHandlers handlers{
        .complete = [this, sent = application_](
                        const QByteArray &answer) { completeSendRegisterVessel(*sent, answer); },
        .failed = [this](int) { couldNotRegisterMMSI(); },
    };
    if (!use_.http.send(request, this, handlers))
        couldNotRegisterMMSI();
}

void BoatRegistration::completeSendRegisterVessel(Application &application, const QByteArray &answer)
{
    const QJsonValue reply = json::parse(answer).value_or(QJsonValue());
    const QString mmsi = json::text(reply[u"mmsi"]);
    // An answer that can't be parsed, or that has no MMSI, ends up here too and counts as a
    // failure.
    if (mmsi.isEmpty()) {
        couldNotRegisterMMSI();
        return;
    }

    MyVessels &vessels = use_.vessels;
    const VesselRecord *selected = vessels.selectedVessel();
    // Selections count from 1, and 0 makes doSetVeskVessel() append a new entry. A listed boat is
    // looked up again, because the user may have selected another one meanwhile: found at index 2
    // it becomes 3, and if it has left the list, -1 + 1 gives 0 and it is added anew.
    if (!application.listedAs)
        vessels.myVesselSelected = 0;
    else if (!selected || *selected != *application.listedAs)
        vessels.myVesselSelected = int(vessels.myVesselsList.indexOf(*application.listedAs)) + 1;

    application.boat.mmsi = mmsi;
    // This has to precede doSetVeskVessel(), which saves the form's myVessel. With listedAs
    // brought up to date, a second answer to the same application finds this entry and saves over
    // it.
    application.listedAs = use_.form.myVessel = application.boat;
    use_.state.veskNewVesselCounter = staticReportsOfNewVessel;
    use_.form.doSetVeskVessel();
    use_.dialogs.showMessage("boatRegistered");
}

void BoatRegistration::couldNotRegisterMMSI()
{
    use_.dialogs.showMessage("couldNotRegisterMMSI");
}

} // namespace pelorin
