/*
 * Turns the location feed's signals into over-water checks, static reports and position reports.
 * Each kind has a lap that measureLaps brings up to date and that restarts when its check or
 * report goes out. An accepted fix is first added to the batch, then offered to the three
 * decisions in a fixed order, with flags in ReportingState able to force or hold back some of
 * them.
 */
#include "reporting/engine/ReportSchedule.h"

#include "format/Geodesy.h"
#include "reporting/engine/OverWaterCheck.h"
#include "reporting/engine/ReportingState.h"
#include "reporting/engine/Reports.h"
#include "reporting/feed/LocationFeed.h"

namespace pelorin {
namespace {

constexpr Millis checkInterval = 30min;
constexpr double checkMetres = 500;
constexpr qsizetype fixesPerReport = 5;

using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;

} // namespace

ReportSchedule::ReportSchedule(const Needs &needs)
    : use_(needs)
{
    connect(&use_.feed, &LocationFeed::started, this, &ReportSchedule::beginFeed);
    connect(&use_.feed, &LocationFeed::updatePassed, this, &ReportSchedule::measureLaps);
    // addVesk must come first, as checkWhenDue dereferences the position that it sets.
    connect(&use_.feed, &LocationFeed::fixAccepted, this, [this](const GpsFix &fix) {
        addVesk(fix);
        checkWhenDue(fix);
        sendStaticWhenDue(fix);
        sendPositionWhenDue();
    });
}

void ReportSchedule::beginFeed()
{
    // The first fix of the new run becomes the point from which movement is measured.
    geoPosBeforeCheck_.reset();
    use_.reports.forgetMaxSpeed();
    // A lap that is under way runs on across a stop and a new start.
    for (Lap *lap : {&position_, &static_, &check_}) {
        if (lap->elapsed == 0ms)
            restart(*lap);
    }
}

void ReportSchedule::measureLaps()
{
    for (Lap *lap : {&position_, &static_, &check_})
        lap->elapsed = use_.clock.sinceLaunch() - lap->start;
}

void ReportSchedule::addVesk(const GpsFix &fix)
{
    veskIntermediateList_.append(fix);
    // A sixth fix pushes out the oldest, so a late report describes the latest movement.
    if (veskIntermediateList_.size() > fixesPerReport)
        veskIntermediateList_.removeFirst();
    if (!geoPosBeforeCheck_)
        geoPosBeforeCheck_ = fix;
}

void ReportSchedule::checkWhenDue(const GpsFix &fix)
{
    // Taken before the decision, so a forced check is used up by this fix even if distance or time
    // would have called for one anyway.
    const bool isForced = std::exchange(use_.state.isveskforcecheck, false);
    const bool hasMovedFar = getDistance(*geoPosBeforeCheck_, fix, LengthUnit::Metres) > checkMetres;
    if (!isForced && !hasMovedFar && check_.elapsed <= checkInterval)
        return;
    restart(check_);
    geoPosBeforeCheck_ = fix;
    use_.overWater.sendVeskCheck(fix);
}

void ReportSchedule::sendStaticWhenDue(const GpsFix &fix)
{
    ReportingState &state = use_.state;
    // While the counter is above zero, each fix tries a static report whatever the interval: a
    // counter of 3 covers three fixes, whether or not sending succeeds.
    if (state.veskNewVesselCounter > 0)
        --state.veskNewVesselCounter;
    else if (!state.isveskforcestatic && static_.elapsed <= Minutes(state.veskStaticInterval))
        return;
    // Restarted only on success, so the next fix tries again.
    if (use_.reports.sendVeskStatic(fix))
        restart(static_);
}

void ReportSchedule::sendPositionWhenDue()
{
    // A forced static report holds position reports back. The lap must exceed the interval: at
    // exactly the set minutes nothing is sent yet.
    if (use_.state.isveskforcestatic || position_.elapsed <= Minutes(use_.state.veskPositionInterval))
        return;
    if (!use_.reports.sendVesk(veskIntermediateList_))
        return;
    // After a refusal the fixes stay and the batch keeps sliding until a report goes out.
    veskIntermediateList_.clear();
    restart(position_);
}

} // namespace pelorin
