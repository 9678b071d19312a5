#pragma once

#include "platform/Tween.h"
#include "platform/View.h"

namespace pelorin {

class Governor;

enum class ToastStyle { Neutral = 1, Failure, StateChange, Account };

/// The band across the middle of the screen that shows one short text for a while.
class Toast
{
public:
    Toast(FrameClock &frames, Governor &governor, const View &simpleMessageClip);

    /// Replaces the toast on screen, if any, and fades out after \a time.
    void showAndHideSimpleMessage(const QString &text, std::chrono::seconds time = 5s,
                                  ToastStyle style = ToastStyle::Neutral,
                                  const QString &segment = plainSegment);
    /// A toast that stays until it is tapped, hidden or replaced.
    void showSimpleMessage(const QString &text, bool fadeIn = false, ToastStyle style = ToastStyle::Neutral);
    void hideTweenSimpleMessageClip();
    void hideSimpleMessageClip();

    bool isVisible() const { return view_.isVisible(); }
    bool hasButtons() const { return view_.segment() != plainSegment; }
    /// Empty while no toast is visible.
    QString text() const;

private:
    static constexpr QLatin1String plainSegment{"message"};

    void show(const QString &text, ToastStyle style, const QString &segment, bool fadeIn);

    Governor &governor_;
    View view_;
    Tween fade_;
    Tween growth_;
    Timer simpleMessageTimeout_;
};

} // namespace pelorin
