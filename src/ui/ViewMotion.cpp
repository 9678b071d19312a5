/*
 * Runs the small motions of switches, busy marks and one-shot pictures, all through one tween per
 * view. That tween hangs on the view's item as a child object, so it is found again at each call
 * and dies with the item. A new motion on a view therefore uses the same tween as the last one.
 */
#include "ui/ViewMotion.h"

#include <QQuickItem>

#include <cmath>

namespace pelorin {
namespace {

constexpr Millis busyTurn = 900ms;
constexpr Millis switchTravel = 200ms;
constexpr double knobOn = -10;
constexpr double knobOff = -38;

struct OwnTween : QObject {
    OwnTween(QObject *view, FrameClock &frames)
        : QObject(view)
        , tween(frames)
    {}

    Tween tween;
};

void turn(const View &mark, FrameClock &frames)
{
    tweenOf(mark, frames)
        .start(
            {.to = 360, .duration = busyTurn, .easing = QEasingCurve::Linear},
            [mark](double angle) { mark.set("rotation", angle); },
            [mark, &frames] {
                // Visibility is checked once per turn, so a mark that gets hidden stops at the end
                // of its current 900 ms turn.
                if (mark.isVisible())
                    turn(mark, frames);
            });
}

/// \a share runs from 0, off, to 1, on.
void drawSwitch(const View &button, double share)
{
    button["movingClip"].setX(std::lerp(knobOff, knobOn, share));
    for (const auto &[name, opacity] : {std::pair{"onClip", share}, {"offClip", 1 - share}}) {
        const View face = button[QLatin1String(name)];
        face.setOpacity(opacity);
        face.setVisible(opacity > 0);
    }
}

} // namespace

Tween &tweenOf(const View &view, FrameClock &frames)
{
    for (QObject *child : view.item()->children()) {
        // OwnTween has no Q_OBJECT, so qobject_cast would not do here.
        if (auto *own = dynamic_cast<OwnTween *>(child))
            return own->tween;
    }
    return (new OwnTween(view.item(), frames))->tween;
}

void playOnce(const View &view, FrameClock &frames, Millis length)
{
    if (!view)
        return;
    const auto show = [view](double progress) { view.set("progress", progress); };
    show(0);
    tweenOf(view, frames).start({.duration = length, .easing = QEasingCurve::Linear}, show);
}

void keepTurning(const View &mark, FrameClock &frames, bool turning)
{
    if (!mark)
        return;
    if (!turning)
        tweenOf(mark, frames).stop();
    else if (!tweenOf(mark, frames).isActive())
        turn(mark, frames);
}

void setButton(const View &button, FrameClock &frames, bool on, bool animated)
{
    if (!button)
        return;
    // Taken from the knob as drawn, so a switch caught in mid-travel goes on from there: x = -24
    // gives 14 / 28 = 0.5.
    const double from = (button["movingClip"].x() - knobOff) / (knobOn - knobOff);
    const double to = on ? 1 : 0;
    button.setOn(on);
    Tween &tween = tweenOf(button, frames);
    tween.stop();
    drawSwitch(button, animated ? from : to);
    if (animated)
        tween.start({.from = from, .to = to, .duration = switchTravel}, std::bind_front(drawSwitch, button));
}

} // namespace pelorin
