/*
 * Sizes and places a bar from the content's height and the share travelled, and fades it out with
 * a tween. Both show() and hide() stop the tween first, or a fade under way could go on changing
 * the opacity they set.
 */
#include "ui/tovakit/utils/scroll/PositionBar.h"

#include "platform/Surface.h"

#include <cmath>

namespace pelorin {
namespace {

constexpr double shortestBar = 20;
constexpr double longestShare = 0.9;
constexpr Millis fadeTime = 1s;

} // namespace

PositionBar::PositionBar(Surface &surface, FrameClock &frames, View window, const Look &look)
    : window_(std::move(window))
    , fade_(frames)
{
    if (!window_)
        return;
    QColor color(look.barColor);
    color.setAlphaF(float(look.barAlpha));
    bar_ = surface.create("kit/PositionBar", window_, {{"width", look.barWidth}, {"color", color}});
}

PositionBar::~PositionBar()
{
    bar_.destroy();
}

void PositionBar::show(double contentHeight, double travelled)
{
    const double room = window_.height();
    if (contentHeight <= room)
        return hide();
    fade_.stop();
    // In a window of 400, content of 1000 gives a bar of 160. Content of 20000 would give 8 and
    // gets 20, and 410 is held to 360.
    bar_.setHeight(std::max(shortestBar, std::trunc(room * std::min(room / contentHeight, longestShare))));
    bar_.setPosition({window_.width() - bar_.width(), (room - bar_.height()) * travelled});
    bar_.setOpacity(1);
}

void PositionBar::fadeOut()
{
    if (bar_.opacity() > 0)
        fade_.fade(bar_, 0, fadeTime);
}

void PositionBar::hide()
{
    fade_.stop();
    bar_.setOpacity(0);
}

} // namespace pelorin
