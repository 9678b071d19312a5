/*
 * Moves the drawer's right edge and keeps its veil and its scroller in step. Opening, closing and
 * following a finger all go through slide(), which either runs the one shared tween or places the
 * edge at once. The scroller marks the drawer as usable: acceptsPresses() is false without it, and
 * slideShut() destroys it before the edge starts to move.
 */
#include "settings/drawer/DrawerPanel.h"

#include "core/DeviceMeasures.h"
#include "platform/Surface.h"
#include "ui/screen/DrawerBackdrop.h"
#include "ui/touch/TouchRouter.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"
#include "ui/widgets/Slider.h"

#include <cmath>

namespace pelorin {

DrawerPanel::DrawerPanel(const Needs &needs)
    : use_(needs)
    , leftClip_(needs.surface.create("stage/Drawer", needs.layer, {{"width", width}, {"visible", false}}))
    , omc_(leftClip_["optionsClip"])
    , optionsswipetween0_(needs.frames)
{}

DrawerPanel::~DrawerPanel() = default;

double DrawerPanel::edge() const
{
    return leftClip_.get("edge").toDouble();
}

void DrawerPanel::slideOpen(Millis time, Action done)
{
    leftClip_.show();
    if (use_.backdrop.isBlurredBitmapOptions() && time > 0ms)
        use_.backdrop.fadeIn(time);
    slide(width, time, std::move(done));
}

void DrawerPanel::slideShut(Millis time)
{
    leftmenuScroll_.reset();
    use_.backdrop.hideBlurBackgroundOptions();
    // A drawer that is already hidden is placed at 0 without a tween. A visible one is hidden when
    // its slide is done, so that it is seen leaving.
    slide(0, leftClip_.isVisible() ? time : 0ms, [this] { leftClip_.hide(); });
}

void DrawerPanel::slide(double to, Millis time, Action done)
{
    const auto place = [this](double edge) { leftClip_.set("edge", edge); };
    if (time > 0ms)
        return optionsswipetween0_.start({.from = edge(), .to = to, .duration = time}, place,
                                         std::move(done));
    // A tween left running would move the edge away again from the place set here.
    optionsswipetween0_.stop();
    place(to);
    if (done)
        done();
}

void DrawerPanel::follow(double edge)
{
    edge = std::clamp(edge, 0.0, width);
    leftClip_.show();
    slide(edge, 0ms, {});
    // The root lets the veil thicken early: at an edge of 70 out of 280 the opacity is already
    // 0.5.
    use_.backdrop.setOpacity(std::sqrt(edge / width));
}

void DrawerPanel::showBackdrop()
{
    if (!use_.measures.istablet)
        use_.backdrop.showBlurBackgroundOptions();
}

void DrawerPanel::addleftmenutouchhandlers()
{
    leftmenuScroll_ = std::make_unique<TouchScroll>(
        use_.surface, use_.frames, omc_.parent(), omc_,
        TouchScroll::Settings{.bar = {.barWidth = 2, .barColor = 0x98A3C1, .barAlpha = 0.7},
                              .accepts = [this] { return acceptsPresses(); }});
}

void DrawerPanel::updateAndPutOnTop()
{
    if (leftmenuScroll_)
        leftmenuScroll_->scrollTo(0);
    else
        omc_.setY(0);
}

bool DrawerPanel::acceptsPresses() const
{
    return leftmenuScroll_ && !use_.router.isCovered(TapLayer::Drawer);
}

void DrawerPanel::yieldTo(Slider &slider)
{
    connect(&slider, &Slider::pressed, this, [this, &slider] { lastPressed_ = &slider; });
}

bool DrawerPanel::isonslider() const
{
    // The guarded pointer turns null when its slider is destroyed, and the answer is then no.
    return lastPressed_ && lastPressed_->ispressed();
}

} // namespace pelorin
