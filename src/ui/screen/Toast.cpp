/*
 * Shows one message at a time in a single view, with one tween for opacity and another for
 * progress. Each new message first resets the view through hideSimpleMessageClip(), which stops
 * the timer and tweens of the last one. A fade-out ends in that same reset.
 */
#include "ui/screen/Toast.h"

#include "ui/ViewMotion.h"
#include "ui/screen/Governor.h"

namespace pelorin {

Toast::Toast(FrameClock &frames, Governor &governor, const View &simpleMessageClip)
    : governor_(governor)
    , view_(simpleMessageClip)
    , fade_(frames)
    , growth_(frames)
    , simpleMessageTimeout_(frames.clock())
{}

void Toast::showAndHideSimpleMessage(const QString &text, std::chrono::seconds time, ToastStyle style,
                                     const QString &segment)
{
    // Must precede the timer and the growth, because its reset stops both.
    show(text, style, segment, true);
    simpleMessageTimeout_.start(time, [this] { hideTweenSimpleMessageClip(); });
    view_.set("progress", 0);
    growth_.start({.duration = fadeTime}, [this](double progress) { view_.set("progress", progress); });
}

void Toast::showSimpleMessage(const QString &text, bool fadeIn, ToastStyle style)
{
    show(text, style, plainSegment, fadeIn);
    view_.set("progress", 1);
}

void Toast::show(const QString &text, ToastStyle style, const QString &segment, bool fadeIn)
{
    hideSimpleMessageClip();
    governor_.setFPSworking();
    view_["stext"].setText(text);
    view_.setSegment(segment);
    view_.set("style", int(style));
    view_.show();
    if (fadeIn) {
        view_.setOpacity(0);
        fade_.fade(view_, 1, fadeTime);
    }
}

void Toast::hideTweenSimpleMessageClip()
{
    // When called before the time is up, the timer must not begin a second fade.
    simpleMessageTimeout_.stop();
    fade_.fade(view_, 0, fadeTime, [this] { hideSimpleMessageClip(); });
    governor_.setFPSworking();
}

void Toast::hideSimpleMessageClip()
{
    simpleMessageTimeout_.stop();
    fade_.stop();
    growth_.stop();
    view_.hide();
    // A fade-out leaves it at 0, and a toast shown without fade-in sets no opacity.
    view_.setOpacity(1);
    view_["stext"].setText({});
}

QString Toast::text() const
{
    return view_["stext"].text();
}

} // namespace pelorin
