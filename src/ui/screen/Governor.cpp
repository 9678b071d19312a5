/*
 * Sets the frame rate by activity and app mode, and drops to the idle rate through a timer started
 * with the working rate.
 */
#include "ui/screen/Governor.h"

#include "core/Activity.h"
#include "core/Performance.h"

namespace pelorin {
namespace {

constexpr double workingRate = 60;
constexpr double economyRate = 40;
constexpr double idleRate = 0.2;
constexpr double backgroundReportingRate = 0.1;
constexpr double backgroundRate = 0.01;
constexpr Millis idleAfter = 5s;

} // namespace

Governor::Governor(FrameClock &frames, const Activity &activity, const Performance &performance)
    : frames_(frames)
    , activity_(activity)
    , performance_(performance)
    , idleTimeout_(frames.clock())
{}

void Governor::setFPSworking()
{
    if (!activity_.isactive)
        return;
    frames_.setRate(performance_.appMode() == AppMode::Normal ? workingRate : economyRate);
    idleTimeout_.start(idleAfter, [this] { setFPSidle(); });
}

void Governor::setFPSbackground(bool isReporting)
{
    frames_.setRate(isReporting ? backgroundReportingRate : backgroundRate);
}

void Governor::holdWhile(std::function<bool()> reason)
{
    holds_.push_back(std::move(reason));
}

void Governor::setFPSidle()
{
    // Going to the background does not stop the timer, so this check must leave the background
    // rate alone.
    if (!activity_.isactive)
        return;
    // One holding reason is enough; the working call starts the timer anew, so the reasons are
    // asked again five seconds later.
    if (std::ranges::any_of(holds_, [](const auto &holds) { return holds(); }))
        setFPSworking();
    else
        frames_.setRate(idleRate);
}

} // namespace pelorin
