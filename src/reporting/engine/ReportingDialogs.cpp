// The dialogs on ReportingEngine's way to a start and from a stop.

#include "reporting/engine/ReportingEngine.h"

#include "core/OptionStore.h"
#include "dialogs/DialogView.h"
#include "services/PermissionFlows.h"

namespace pelorin {

// Defines the two questions that checkAndStartVesk may ask before a start. Refusing location
// altogether ends the start, whereas refusing background location lets it go on.
void ReportingEngine::definePermissionDialogs()
{
    const TapSteps close = use_.dialogs.closeLater();
    // Goes straight to startVesk and not back to checkAndStartVesk, which could put the same
    // question again.
    const TapSteps closeAndStart = close + after(210ms, [this] { startVesk(); });
    const TapSteps save = atOnce([this] { use_.store.saveOptions(); });
    // The entry for "back" only closes the dialog. In locationBackground it therefore differs from
    // bClose, which closes and starts.
    const TapEntry anywhereElse{
        .control = "back", .steps = close, .flashes = false, .reach = TapReach::Always};

    use_.dialogs.define({
        .id = "askLocationPermission",
        .dims = true,
        .taps =
            {
                {"bNoThanks", close},
                {"bGotIt", save + after(tapDelay, [this] { use_.permissions.checkForGeoPermission(); })},
                {"bClose", close},
                anywhereElse,
            },
    });
    // bNoThanks and bClose both start, but only bNoThanks records that the question has been
    // asked. bGotIt hands over to the permission flow without starting from here.
    use_.dialogs.define({
        .id = "locationBackground",
        .dims = true,
        .taps =
            {
                {"bNoThanks",
                 atOnce([this] { use_.permissions.hasAskedForGeoPermissionAlways = true; }) + closeAndStart},
                {"bGotIt",
                 save + after(tapDelay, [this] { use_.permissions.checkForGeoPermissionAlways(); })},
                {"bClose", closeAndStart},
                anywhereElse,
            },
    });
}

void ReportingEngine::defineStartDialogs()
{
    const TapSteps close = use_.dialogs.closeLater();
    use_.dialogs.define({.id = "nogps_vesk", .taps = {{"bOK", close}}});
    use_.dialogs.define({.id = "sailingStarted", .taps = {{"bClose", close}}});
    // setUp brings the box in line with the remembered choice, and each tap on bDontShow flips it.
    // The dialog stays open then, as that entry has no close step.
    use_.dialogs.define({
        .id = "sailingStartedWarning",
        .setUp = [this] { doDontShowSendingWarning(isDontShowSendingWarning_); },
        .taps =
            {
                {"bClose", close},
                {"bOK", close},
                {.control = "bDontShow",
                 .steps = atOnce([this] { doDontShowSendingWarning(!isDontShowSendingWarning_); }),
                 .flashes = false},
            },
    });
}

// Changes the field and the box together so that they cannot disagree. The constructor ties the
// field to the option store, and startVeskAfterCheck reads it to choose between sailingStarted and
// sailingStartedWarning.
void ReportingEngine::doDontShowSendingWarning(bool dontShow)
{
    isDontShowSendingWarning_ = dontShow;
    use_.dialogs["bDontShow"].setOn(dontShow);
}

// The dialogs that showStoppedVesk picks from, shown when reporting is already off. Keeping on
// after stopCruising resumes the voyage through restoreVesk; after stopEmptyCruise the voyage has
// been deleted, so the whole start runs again from the permission check.
void ReportingEngine::defineStopDialogs()
{
    const TapSteps close = use_.dialogs.closeLater();
    use_.dialogs.define({
        .id = "stopCruising",
        .background = true,
        .taps =
            {
                {"bClose", close},
                {"bReviewVoyage"},
                {"bKeepCruising", close + after(tapDelay, [this] { restoreVesk(); })},
            },
    });
    use_.dialogs.define({
        .id = "stopEmptyCruise",
        .background = true,
        .taps = {{"bClose", close}, {"bKeepCruising", close + after(250ms, [this] { checkAndStartVesk(); })}},
    });
}

} // namespace pelorin
