#include "settings/drawer/DrawerDrags.h"

#include "core/DeviceMeasures.h"
#include "format/Numbers.h"
#include "settings/drawer/SettingsDrawer.h"
#include "ui/ViewMotion.h"
#include "ui/touch/TouchRouter.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"

namespace pelorin {
namespace {

// In units.
constexpr double edgeZone = 20;
constexpr double dragSlack = 6;
/// A last move beyond this decides a drag, wherever it ends.
constexpr double flick = 3;
constexpr double knobMidway = -22;

/// A press that outlasts so many frames is held: it drags without any slack.
constexpr int heldFrames = 22;
constexpr Millis setterDelay = 100ms;
constexpr Millis swipeLock = 500ms;

} // namespace

DrawerDrags::DrawerDrags(const Needs &needs)
    : use_(needs)
    , optionsLoop_(needs.frames)
    , isswipe_(needs.frames.clock())
{
    connect(&use_.router, &TouchRouter::touched, this, &DrawerDrags::checkOnButton);
    connect(&use_.router, &TouchRouter::pressAccepted, this, &DrawerDrags::countFrames);
    connect(&use_.router, &TouchRouter::dragged, this, &DrawerDrags::move);
    connect(&use_.router, &TouchRouter::releaseAccepted, this, &DrawerDrags::release);
    connect(&use_.router, &TouchRouter::lifted, this, [this](QPointF point) {
        isonbuttonClip_.reset();
        optionsLoop_.stop();
        // Even a release too soon after the last to count: a drag left under way would hold the drawer
        // half out, deaf to Back, until the next touch.
        if (use_.drawer.isswipeoptions())
            endOptionsSwipeOnClick(point);
    });
}

void DrawerDrags::checkOnButton(QPointF point)
{
    isonbuttonClip_.reset();
    const PageView *page = use_.drawer.shownPage();
    if (const PageSwitch *toggle = page ? page->switchAt(point) : nullptr)
        isonbuttonClip_ = {toggle, page->view()[toggle->control]};
}

void DrawerDrags::countFrames()
{
    mousedowncount_ = 1;
    if (!use_.drawer.isoptions())
        return;
    optionsLoop_.start([this] {
        if (++mousedowncount_ > heldFrames)
            optionsLoop_.stop();
    });
}

void DrawerDrags::move(QPointF point, QPoint displacement)
{
    if (swipeButtonClip_)
        return;
    moveSwipeOptions(point, displacement);
    if (use_.drawer.isswipeoptions())
        use_.drawer.panel().follow(units(point.x()) + swipeoptionsoffsetX_);
    else if (isonbuttonClip_ && isPushing(point, displacement))
        startSwitchDrag();
}

void DrawerDrags::moveSwipeOptions(QPointF point, QPoint displacement)
{
    SettingsDrawer &drawer = use_.drawer;
    if (drawer.isswipeoptions())
        return;
    const bool isSideways = std::abs(displacement.x()) > std::abs(displacement.y());
    if (!drawer.isoptions() && isAtLeftEdge(point)) {
        swipeoptionsoffsetX_ = 0;
        drawer.beginSwipe();
    } else if (!isonbuttonClip_ && isSideways && isPushing(point, displacement)) {
        swipeoptionsoffsetX_ = DrawerPanel::width - units(point.x());
        use_.router.withholdTap();
        drawer.beginSwipe();
    }
}

/// The finger means to move something on the open drawer, and neither a slider nor the scroller has it.
bool DrawerDrags::isPushing(QPointF point, QPoint displacement) const
{
    const DrawerPanel &panel = use_.drawer.panel();
    const TouchScroll *scroller = panel.leftmenuScroll();
    const bool isMeant = units(std::abs(displacement.x())) > dragSlack || mousedowncount_ > heldFrames;
    return use_.drawer.isoptions() && isMeant && !panel.isonslider() && !(scroller && scroller->hasMoved())
           && panel.leftClip().isHit(point);
}

bool DrawerDrags::isAtLeftEdge(QPointF point) const
{
    return units(std::min<double>(point.x(), use_.router.pressPoint().x())) < edgeZone
           && units(use_.router.distanceMoved()) < edgeZone && !use_.router.isCovered(TapLayer::Drawer);
}

/// The drawer is still sliding open while it has no scroller; a switch is not dragged then.
void DrawerDrags::startSwitchDrag()
{
    const DrawerPanel &panel = use_.drawer.panel();
    TouchScroll *scroller = panel.leftmenuScroll();
    if (!scroller || !panel.acceptsPresses() || scroller->scrollspeed() != 0)
        return;
    swipeButtonClip_ = isonbuttonClip_;
    scroller->setPauseAll(true);
}

void DrawerDrags::release()
{
    if (swipeButtonClip_ && use_.router.ismousedown())
        endSwitchDrag();
}

void DrawerDrags::endOptionsSwipeOnClick(QPointF point)
{
    const double leftwards = roundHalfUp(units(use_.router.lastMoveLeftwards()));
    const bool isPastHalf = units(point.x()) + swipeoptionsoffsetX_ > DrawerPanel::width / 2;
    const bool wasOpen = use_.drawer.panel().leftmenuScroll() != nullptr;
    const bool open = wasOpen ? isPastHalf && leftwards < flick : isPastHalf || leftwards < -flick;
    // A short flick would pass for a tap, on or beside the drawer that it has just opened.
    if (open)
        use_.router.withholdTap();
    use_.drawer.endSwipe(open);
}

void DrawerDrags::endSwitchDrag()
{
    const auto [description, control] = *std::exchange(swipeButtonClip_, std::nullopt);
    const double leftwards = units(use_.router.lastMoveLeftwards());
    const bool on = std::abs(leftwards) > flick ? leftwards < 0 : control["movingClip"].x() > knobMidway;
    setButton(control, use_.frames, on, true);
    if (TouchScroll *scroller = use_.drawer.panel().leftmenuScroll())
        scroller->setPauseAll(false);
    if (description->set)
        use_.frames.clock().after(setterDelay, this, std::bind_front(description->set, on));
    use_.router.withholdTap();
}

void DrawerDrags::checkOptionsMenuSwipe()
{
    if (isswipe_.isActive() || use_.router.isCovered(TapLayer::Dialog))
        return;
    use_.router.removeMainHandlers();
    isswipe_.start(swipeLock, [this] { use_.router.addMainHandlers(); });
    if (!use_.drawer.panel().isonslider())
        use_.drawer.doOptionsBack();
}

double DrawerDrags::units(double pixels) const
{
    return pixels / use_.measures.buttonsScale;
}

} // namespace pelorin
