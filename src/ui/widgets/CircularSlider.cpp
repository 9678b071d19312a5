/*
 * Puts a thumb on a circle at the finger's angle, turns the angle into a value and draws the arc
 * between the two thumbs. turns_ keeps both angles, so moving one thumb can redraw the arc with
 * the other.
 */
#include "ui/widgets/CircularSlider.h"

#include <QtMath>

namespace pelorin {
namespace {

constexpr double radius = 55;
constexpr int fullTurn = 360;

} // namespace

CircularSlider::CircularSlider(Surface &surface, FrameClock &frames, const View &view, Settings settings)
    : Slider(
        surface, frames, view, std::move(settings),
        {{view["sliderbutton1"], view["rtext1"], "From: "}, {view["sliderbutton2"], view["rtext2"], "To: "}},
        Direction::Horizontal)
{}

void CircularSlider::follow(int thumb, QPointF point)
{
    const View origin = view()["origin"];
    const QPointF centre(origin.x(), origin.y());
    const double angle = std::atan2(point.y() - centre.y(), point.x() - centre.x());
    thumbs()[thumb].button.setPosition(centre + radius * QPointF(std::cos(angle), std::sin(angle)));

    // atan2() gives 0 at the right and, with y running down, grows clockwise; the added 90 puts 0
    // at the top. A finger to the left gives 180, so 270, or three quarters of the way.
    turns_.at(thumb) = (int(qRadiansToDegrees(angle)) + 90 + fullTurn) % fullTurn;
    putText(thumb, settings().scale.valueAt(double(turns_.at(thumb)) / fullTurn));

    const View sector = view()["arcSprite"];
    sector.set("start", turns_[0]);
    // The added turn carries the arc across the top: from 300 to 60 it sweeps 120.
    sector.set("sweep", (turns_[1] - turns_[0] + fullTurn) % fullTurn);
}

} // namespace pelorin
