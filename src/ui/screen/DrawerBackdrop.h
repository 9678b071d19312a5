#pragma once

#include "ui/screen/BlurredSnapshot.h"

namespace pelorin {

struct Stage;

/// The layer behind the open settings drawer: a plain veil, or on request a blurred picture of the screen.
class DrawerBackdrop
{
public:
    DrawerBackdrop(Surface &surface, FrameClock &frames, const Stage &stage);

    /// Shows the veil at full strength.
    void showBlurBackgroundOptions();
    void hideBlurBackgroundOptions();
    bool isBlurredBitmapOptions() const { return veil_.isVisible(); }
    /// Follows a drag of the drawer.
    void setOpacity(double opacity);
    void fadeIn(Millis time);

    /// Shows the blurred picture; one that is up already is used again.
    void showBlurBackgroundOptionsX(double buttonsScale);
    void updateBlurBackgroundOptionsX(double buttonsScale);
    void hideBlurBackgroundOptionsX() { snapshot_.hideBlurBackground(); }
    void hideBlurBackgroundOptionsCompletelyX() { snapshot_.hideBlurBackgroundCompletely(); }

private:
    View veil_;
    Tween fade_;
    BlurredSnapshot snapshot_;
};

} // namespace pelorin
