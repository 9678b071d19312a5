#pragma once

#include "platform/Tween.h"
#include "platform/View.h"

/// Small motions that belong to one view, and end with it.

namespace pelorin {

/// How long dialogs, toasts and backdrops take to fade.
inline constexpr Millis fadeTime = 700ms;

/// The view's own tween, made on first use. \a view must not be empty.
Tween &tweenOf(const View &view, FrameClock &frames);

/// Takes the view's `progress` from 0 to 1, evenly.
void playOnce(const View &view, FrameClock &frames, Millis length);

/// Keeps a busy mark turning for as long as it is visible, or stops it.
void keepTurning(const View &mark, FrameClock &frames, bool turning);

/// Draws an on/off switch in the given state.
void setButton(const View &button, FrameClock &frames, bool on, bool animated = false);

} // namespace pelorin
