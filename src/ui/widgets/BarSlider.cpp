/*
 * Converts between values and thumb positions on a track. put() goes from a value to a place,
 * follow() from the finger to a place and then to a value, and both use placeThumb(), which also
 * redraws the fill. When the track's width changes, the thumbs are placed again from their values.
 */
#include "ui/widgets/BarSlider.h"

#include <QQuickItem>

#include <cmath>

namespace pelorin {

BarSlider::BarSlider(Surface &surface, FrameClock &frames, View view, Settings settings, QList<Thumb> thumbs)
    : Slider(surface, frames, std::move(view), std::move(settings), std::move(thumbs), Direction::Undecided)
    , track_(this->view()["sliderback"])
{
    placeThumbs();
    if (track_)
        connect(track_.item(), &QQuickItem::widthChanged, this, &BarSlider::placeThumbs);
}

void BarSlider::put(int thumb, int value)
{
    putText(thumb, value);
    // With a margin of 10 and a usable width of 200, a value a quarter along the scale stands at
    // 60.
    placeThumb(thumb, std::trunc(usableWidth() * settings().scale.wayOf(value) + margin()));
}

void BarSlider::placeThumbs()
{
    for (int thumb = 0; thumb < thumbs().size(); ++thumb)
        put(thumb, thumbs()[thumb].value);
}

void BarSlider::follow(int thumb, QPointF point)
{
    double x = std::clamp(point.x(), margin(), margin() + usableWidth());
    // A thumb stops 1 unit short of its neighbour: with the next button at 150, a finger at 180
    // gives 149.
    if (thumb + 1 < thumbs().size())
        x = std::min(x, thumbs()[thumb + 1].button.x() - 1);
    if (thumb > 0)
        x = std::max(x, thumbs()[thumb - 1].button.x() + 1);
    placeThumb(thumb, x);
    // Whole units, but the far end gives the maximum even where the width is not a whole number.
    putText(thumb, settings().scale.valueAt(std::trunc(x - margin()) / std::trunc(usableWidth())));
}

void BarSlider::placeThumb(int thumb, double x)
{
    thumbs()[thumb].button.setX(x);
    const View fill = view()["slidermask"];
    // The left edge is set first because the width is reckoned from it. Two thumbs at 60 and 150
    // give a fill that starts at 60 and is 90 wide.
    fill.setX(thumbs().size() > 1 ? thumbs().first().button.x() : 0);
    fill.setWidth(settings().issliderbar ? thumbs().last().button.x() - fill.x() : 0);
}

SingleSlider::SingleSlider(Surface &surface, FrameClock &frames, const View &view, Settings settings)
    : BarSlider(surface, frames, view, std::move(settings), {{view["sliderbutton"], view["rtext"]}})
{
    // The parameter has been moved from by now, so the settings are read from the base.
    view["sliderbutton"].set("white", this->settings().sliderbuttoncolor == "white");
    showEnabled(true);
}

void SingleSlider::enable()
{
    BarSlider::enable();
    showEnabled(true);
}

void SingleSlider::disable()
{
    BarSlider::disable();
    showEnabled(false);
}

void SingleSlider::showEnabled(bool enabled)
{
    thumbs().first().button.setOpacity(enabled ? 1 : 0.7);
    view()["slidermask"].setOpacity(enabled ? 1 : 0);
}

RangeSlider::RangeSlider(Surface &surface, FrameClock &frames, const View &view, Settings settings)
    : BarSlider(surface, frames, view, std::move(settings),
                {{view["sliderbutton1"], view["rtext1"]}, {view["sliderbutton2"], view["rtext2"]}})
{
    putButton2(int(this->settings().scale.slidermax));
}

} // namespace pelorin
