#pragma once

#include "platform/Tween.h"
#include "platform/View.h"

class QImage;

namespace pelorin {

class Surface;

/// By how much a snapshot is reduced before it is blurred.
int getBlurFactor(double buttonsScale);

/// A blurred picture of the screen, shown behind something that covers part of it.
class BlurredSnapshot
{
public:
    struct Blur {
        /// The width of the box filter, in pixels of the reduced picture.
        int radius;
        /// How often the filter is applied.
        int quality;
    };

    /// \a image is the view that shows the picture; \a leftOut are never part of it.
    BlurredSnapshot(Surface &surface, FrameClock &frames, const View &image, Blur blur, QList<View> leftOut);

    /// Captures the screen, reduced by \a factor, and shows it in place of any earlier picture.
    void createBlurBackground(int factor);
    /// From nothing when the picture is new; a picture that was fading out comes back.
    void fadeIn(bool fromNothing);
    void hideBlurBackground();
    void hideBlurBackgroundCompletely();

    /// True until a fade-out has ended.
    bool isBlurredBitmap() const { return image_.isVisible(); }
    bool isLeaving() const { return isLeaving_; }

private:
    QImage capture() const;

    Surface &surface_;
    View image_;
    Blur blur_;
    QList<View> leftOut_;
    Tween fade_;
    bool isLeaving_ = false;
};

} // namespace pelorin
