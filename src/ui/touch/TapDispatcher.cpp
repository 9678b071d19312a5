/*
 * Offers a tap to the table's entries in order; the first that accepts it flashes its control and
 * runs its steps. Flashes play on a view named tapclip, found through the control, and steps run
 * directly or by the clock. A refusal in offer() lets the search go on.
 */
#include "ui/touch/TapDispatcher.h"

#include "ui/ViewMotion.h"

namespace pelorin {
namespace {

constexpr Millis tapFlashLength = 250ms;
constexpr Millis longFlashLength = 900ms;

bool isReached(const View &control, TapReach reach, QPointF point)
{
    if (reach == TapReach::Always)
        return control.covers(point);
    // Visible skips only the enabled check; the point must still hit the control.
    return control.isHit(point) && (reach == TapReach::Visible || control.isEnabled());
}

View flashOf(const View &control)
{
    // A control may hold further controls; its own flash is the one nearest to it, lit or not.
    const QList<View> children = control.children();
    const auto own = std::ranges::find(children, QStringLiteral("tapclip"), &View::name);
    // With no direct child of that name, the lookup from the control decides.
    return own != children.end() ? *own : control["tapclip"];
}

} // namespace

TapDispatcher::TapDispatcher(FrameClock &frames)
    : frames_(frames)
{}

bool TapDispatcher::dispatch(const TapTable &table, const View &scope, QPointF point)
{
    return std::ranges::any_of(
        table, [&](const TapEntry &entry) { return offer(entry, scope[entry.control], point); });
}

bool TapDispatcher::offer(const TapEntry &entry, const View &control, QPointF point)
{
    // In a row container, the index passed on is the child's place: the third child gives 2.
    const QList<View> targets = entry.row ? control.children() : QList{control};
    const auto target =
        std::ranges::find_if(targets, [&](const View &view) { return isReached(view, entry.reach, point); });
    if (target == targets.end() || (entry.when && !entry.when()))
        return false;

    if (entry.flashes)
        showTap(*target);
    // A copy, since a step may replace the table.
    run(entry.row ? entry.row(int(target - targets.begin())) : TapSteps(entry.steps));
    return true;
}

void TapDispatcher::run(const TapSteps &steps)
{
    // Delays count from this call, not from the step before: steps of 200 ms and 300 ms are due at
    // 200 and 300, not at 200 and 500.
    for (const auto &[delay, action] : steps) {
        if (delay)
            frames_.clock().after(*delay, this, action);
        else
            action();
    }
}

void TapDispatcher::showTap(const View &control)
{
    flash(control, tapFlashLength);
}

void TapDispatcher::showLong(const View &control)
{
    flash(control, longFlashLength);
}

void TapDispatcher::hideTap(const View &control)
{
    flashOf(control).hide();
}

void TapDispatcher::flash(const View &control, Millis length)
{
    const View tapclip = flashOf(control);
    if (!tapclip)
        return;
    // An earlier flash may have left the opacity below 1.
    tapclip.setOpacity(1);
    tapclip.show();
    tweenOf(tapclip, frames_)
        .start(
            {.from = 1, .to = 0, .duration = length, .easing = QEasingCurve::InQuad},
            [tapclip](double opacity) { tapclip.setOpacity(opacity); }, [tapclip] { tapclip.hide(); });
}

} // namespace pelorin
