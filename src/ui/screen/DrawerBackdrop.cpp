/*
 * Drives two separate backdrops: a veil whose opacity is set or tweened, and a blurred snapshot
 * that leaves out both the drawer and the veil.
 */
#include "ui/screen/DrawerBackdrop.h"

#include "ui/screen/Stage.h"

namespace pelorin {
namespace {

int drawerBlurFactor(double buttonsScale)
{
    // Four times the shared factor: 2 becomes 8.
    return getBlurFactor(buttonsScale) * 4;
}

} // namespace

DrawerBackdrop::DrawerBackdrop(Surface &surface, FrameClock &frames, const Stage &stage)
    : veil_(stage.blurClipOptionsBitmapContainer)
    , fade_(frames)
    , snapshot_(surface, frames, stage.root["blurmapbitmapOptions"], {.radius = 4, .quality = 1},
                {stage.drawerLayer, veil_})
{}

void DrawerBackdrop::showBlurBackgroundOptions()
{
    setOpacity(1);
    veil_.show();
}

void DrawerBackdrop::hideBlurBackgroundOptions()
{
    fade_.stop();
    veil_.hide();
}

void DrawerBackdrop::setOpacity(double opacity)
{
    // A running fade would overwrite the opacity given here.
    fade_.stop();
    veil_.setOpacity(opacity);
}

void DrawerBackdrop::fadeIn(Millis time)
{
    fade_.fade(veil_, 1, time);
}

void DrawerBackdrop::showBlurBackgroundOptionsX(double buttonsScale)
{
    // Still true during a fade-out, so a leaving picture comes back without a new capture.
    if (snapshot_.isBlurredBitmap())
        snapshot_.fadeIn(false);
    else
        snapshot_.createBlurBackground(drawerBlurFactor(buttonsScale));
}

void DrawerBackdrop::updateBlurBackgroundOptionsX(double buttonsScale)
{
    if (snapshot_.isBlurredBitmap())
        snapshot_.createBlurBackground(drawerBlurFactor(buttonsScale));
}

} // namespace pelorin
