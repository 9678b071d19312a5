/*
 * Decides from the activity and three questions which panel, strip and button show, and turns taps
 * on them into signals. Nothing here watches the answers, so place() must run again when one
 * changes. A tap is offered to the panel's table first and to the settings button after it.
 */
#include "ui/screen/MainScreen.h"

#include "core/Activity.h"
#include "ui/ViewMotion.h"
#include "ui/screen/Stage.h"
#include "ui/touch/TapDispatcher.h"

#include <array>

namespace pelorin {
namespace {

// Indexed by Panel, so the order must match the enumeration.
constexpr std::array panelNames{QLatin1String("setup"), QLatin1String("ready"), QLatin1String("sending")};
constexpr Millis sendingEntry = 900ms;

bool ask(const std::function<bool()> &question)
{
    // An unset question counts as no.
    return question && question();
}

} // namespace

MainScreen::MainScreen(FrameClock &frames, TapDispatcher &taps, const Stage &stage, const Activity &activity)
    : frames_(frames)
    , taps_(taps)
    , stage_(stage)
    , activity_(activity)
{}

void MainScreen::place()
{
    placeVeskClip();
    placeVeskInfoClip();
    stage_.bSetup.setVisible(activity_.hasInit && !ask(isDrawerOpen));
}

void MainScreen::placeVeskClip()
{
    const Panel panel = ask(isSetUpIncomplete) ? Panel::Setup
                        : ask(isReporting)     ? Panel::Sending
                                               : Panel::Ready;
    stage_.veskClip.setSegment(panelNames[size_t(panel)]);
    stage_.veskClip.setVisible(activity_.hasInit);
    // The entry plays on a change to Sending, not on every pass; the empty first position counts
    // as a change.
    if (std::exchange(veskClipPosition_, panel) != panel && panel == Panel::Sending)
        playOnce(stage_.veskClip, frames_, sendingEntry);
}

void MainScreen::placeVeskInfoClip()
{
    stage_.veskInfoClip.setVisible(ask(isReporting));
    if (stage_.veskInfoClip.isVisible())
        emit infoStripShown();
}

void MainScreen::checkVeskClicks(QPointF point)
{
    const TapTable panel{
        {"bStart", request(&MainScreen::voyageFormRequested)},
        {"bSetup", request(&MainScreen::setUpRequested)},
        {"bStop", request(&MainScreen::stopRequested)},
        {"bPositionInfo", request(&MainScreen::statusRequested)},
        {"bUpdateVoyage", request(&MainScreen::voyageFormRequested)},
    };
    // This button is a stage view of its own, not the panel's control of the same name in the
    // table above.
    if (!taps_.dispatch(panel, stage_.veskClip, point) && stage_.bSetup.isHit(point)) {
        taps_.showTap(stage_.bSetup);
        taps_.run(request(&MainScreen::drawerRequested));
    }
}

TapSteps MainScreen::request(void (MainScreen::*signal)())
{
    return after(tapDelay, [this, signal] { emit(this->*signal)(); });
}

} // namespace pelorin
