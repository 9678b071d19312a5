/*
 * Carries reporting from the user's wish to start, through permission and login, to a running
 * location feed, and back to a stop. checkAndStartVesk may pause for a dialog whose taps carry on;
 * startVesk then hands over to the session, and startVeskAfterCheck changes the state, adds the
 * voyage and begins tracking. A stop ends the feed first and then picks a dialog by how much was
 * recorded, from which the voyage can be resumed.
 */
#include "reporting/engine/ReportingEngine.h"

#include "account/WebSession.h"
#include "core/OptionStore.h"
#include "dialogs/DialogView.h"
#include "format/Dates.h"
#include "reporting/engine/KeepAwake.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/feed/LocationFeed.h"
#include "reporting/records/MyVessels.h"
#include "reporting/records/MyVoyages.h"
#include "reporting/status/Notifier.h"
#include "services/PermissionFlows.h"
#include "ui/screen/ScreenLayout.h"
#include "ui/screen/Theme.h"

namespace pelorin {
namespace {

constexpr Millis noGpsDelay = 100ms;
// A single point makes no leg, so voyages with 0 or 1 points are dropped at the stop.
constexpr int fewestPointsWorthKeeping = 2;

} // namespace

ReportingEngine::ReportingEngine(const Needs &needs)
    : use_(needs)
{
    // Ties the field to its stored option, which the sailingStartedWarning dialog changes.
    use_.store.keep("isDontShowSendingWarning", isDontShowSendingWarning_);
    definePermissionDialogs();
    defineStartDialogs();
    defineStopDialogs();
}

void ReportingEngine::checkAndStartVesk()
{
    PermissionFlows &permissions = use_.permissions;
    // Refreshes the permission state without which the next test could go by an old answer.
    permissions.justCheckForGeoPermission();
    if (!permissions.hasGeoPermission)
        askForLocation();
    else if (permissions.isBackgroundQuestionDue())
        askForLocationBackground();
    else
        startVesk();
}

void ReportingEngine::askForLocation()
{
    use_.dialogs.showMessage("askLocationPermission");
}

void ReportingEngine::askForLocationBackground()
{
    use_.dialogs.showMessage("locationBackground");
}

void ReportingEngine::showNoGps()
{
    use_.dialogs.showMessage("nogps_vesk");
}

void ReportingEngine::startVesk()
{
    use_.dialogs.doHideMessageClip();
    use_.session.checkLoginVesk();
}

void ReportingEngine::startVeskSilent()
{
    // Set before the session is called, since startVeskAfterCheck reads it to leave out the
    // opening dialog. stopVesk clears it, so a later start by hand shows the dialog again.
    use_.state.isStartVeskSilent = true;
    use_.session.checkLoginVeskRestoreCruise();
}

void ReportingEngine::startVeskAfterCheck()
{
    // Leaves before any state has changed, so a device without positioning is not marked as
    // reporting.
    if (!use_.feed.checkGeoSupported()) {
        use_.clock.after(noGpsDelay, this, [this] { showNoGps(); });
        return;
    }
    // beginVoyage dereferences the selected vessel unchecked and relies on this test.
    if (!use_.vessels.selectedVessel())
        return;

    ReportingState &state = use_.state;
    // Emitted before the flags and counters change, so listeners can still see the old values.
    emit state.aboutToStart();
    state.isvesksending = true;
    // Makes ReportSchedule check the first accepted fix for land, however little time or distance
    // has passed.
    state.isveskforcecheck = true;
    state.vesksentcount = state.vesksuccessfulcount = state.vesksuccessfulcountPerSession = 0;
    state.vesksentcountStatic = state.vesksuccessfulcountStatic = 0;
    use_.notifier.sendLocalNotification("Aquiring location...");
    beginVoyage();
    beginTracking();
    // Must follow the change of isvesksending, which decides in AtSailing mode whether the screen
    // is held awake.
    use_.keepAwake.followReporting();
    if (!state.isStartVeskSilent)
        use_.dialogs.showMessage(isDontShowSendingWarning_ ? QStringLiteral("sailingStarted")
                                                           : QStringLiteral("sailingStartedWarning"));
}

void ReportingEngine::beginVoyage()
{
    const VesselRecord &vessel = *use_.vessels.selectedVessel();
    const VoyageDetails &plan = use_.vessels.myVoyage;
    use_.voyages.add({
        .vname = plan.destination + ", " + niceDateNoTime(plan.eta),
        .sname = vessel.sname,
        .shipid = vessel.shipid,
        .mmsi = vessel.mmsi,
    });
}

// The part that a new start and a resumed voyage share. The caller must have set the state and
// chosen the voyage beforehand.
void ReportingEngine::beginTracking()
{
    use_.store.saveOptions();
    use_.feed.doCruise();
    // After the feed has started, so that the strip tells of it and not of the last voyage.
    use_.layout.fixUpButtons();
    emit started();
}

void ReportingEngine::stopVesk()
{
    // Cleared first because followReporting, further down, reads isvesksending to release the
    // screen.
    use_.state.isvesksending = use_.state.isStartVeskSilent = false;
    use_.feed.stopCruise();
    use_.layout.fixUpButtons();
    use_.store.saveOptionsEvenInBackground();
    use_.theme.checkFixNightDay();
    use_.keepAwake.followReporting();
    use_.notifier.cancelAllNotifications();
}

void ReportingEngine::toggleVesk()
{
    if (use_.state.isvesksending)
        showStoppedVesk();
    else
        emit voyageFormRequested();
}

void ReportingEngine::showStoppedVesk()
{
    // Reporting ends before any question is put, so ignoring the dialog leaves it stopped.
    stopVesk();
    const VoyageRecord *voyage = use_.voyages.selectedVoyage();
    if (!voyage) {
        use_.dialogs.doHideMessageClip();
    } else if (voyage->pointCount < fewestPointsWorthKeeping) {
        // Deleted before the dialog appears, which is why its bKeepCruising makes a fresh start.
        // The voyage pointer must not be used after this.
        use_.voyages.deleteSelected();
        use_.dialogs.showMessage("stopEmptyCruise");
    } else {
        use_.dialogs.showMessage("stopCruising");
    }
}

// Resumes after a stop without adding a voyage. Of the counters only the one for the session goes
// back to 0; the others run on, unlike in startVeskAfterCheck.
void ReportingEngine::restoreVesk()
{
    emit use_.state.aboutToStart();
    use_.state.isvesksending = true;
    use_.state.vesksuccessfulcountPerSession = 0;
    use_.voyages.select(int(use_.voyages.myVoyagesList().size()));
    beginTracking();
}

} // namespace pelorin
