/*
 * Turns surface size, insets and button scale into theme properties, then signals those who must
 * rebuild. A resize takes the full path through reloadMap(): insets, measures, main screen,
 * remaining elements, working frame rate. The shorter pass, fixUpButtons(), ends after the main
 * screen.
 */
#include "ui/screen/ScreenLayout.h"

#include "core/DeviceMeasures.h"
#include "platform/Surface.h"
#include "ui/screen/Governor.h"

namespace pelorin {
namespace {

/// A half turn changes no size, but may move the navigation bar, which takes its time.
constexpr Millis halfTurnDelay = 800ms;

} // namespace

ScreenLayout::ScreenLayout(const Needs &needs)
    : use_(needs)
{}

void ScreenLayout::start()
{
    connect(&use_.surface, &Surface::resized, this, &ScreenLayout::reloadMap);
    connect(&use_.surface, &Surface::orientationChanged, this, &ScreenLayout::reloadMapChangeOrientation);
    applyMeasures();
}

void ScreenLayout::reloadMap()
{
    // The flag falls with the first call, whoever makes it; that call reads no insets and emits no
    // signal.
    if (std::exchange(firstCallToBeRejected_, false)) {
        applyMeasures();
        return;
    }
    fixUpButtons();
    emit placeAllElementsAfterResize();
    use_.governor.setFPSworking();
}

void ScreenLayout::fixUpButtons()
{
    // Insets come first, because applyMeasures() publishes what the measures hold.
    use_.measures.readInsets();
    applyMeasures();
    emit mainScreenDue();
}

void ScreenLayout::reloadMapChangeOrientation()
{
    const QSize size = use_.surface.size();
    const QSize old = oldOrientationSize_.value_or(QSize(0, 0));
    emit logged(QStringLiteral("old orientation width:%1 old orientation height:%2\n"
                               "orientation width:%3 orientation height:%4")
                    .arg(old.width())
                    .arg(old.height())
                    .arg(size.width())
                    .arg(size.height()));
    use_.governor.setFPSworking();
    // An equal size means a half turn: 800 by 400 after 800 by 400 starts the delayed relayout,
    // 400 by 800 does not. The first change has nothing to compare with and only stores its size.
    if (std::exchange(oldOrientationSize_, size) == size)
        use_.clock.after(halfTurnDelay, this, [this] { reloadMap(); });
}

void ScreenLayout::applyMeasures()
{
    const DeviceMeasures &measures = use_.measures;
    const double scale = measures.buttonsScale;
    const std::pair<const char *, int> lengths[]{
        {"stageWidth", use_.surface.getStageWidth()},
        {"stageHeight", use_.surface.getStageHeight()},
        {"insetTop", measures.addstatusbar},
        {"insetBottom", measures.addnavigationbar},
        {"insetLeft", measures.addnavigationalbaroffsetX},
        {"insetRight", measures.addnavigationbarwidth},
    };
    use_.surface.setThemeProperty("scale", scale);
    // Pixels become layout units: 1080 pixels at scale 2 give 540. A negative length counts as 0.
    for (const auto &[name, pixels] : lengths)
        use_.surface.setThemeProperty(name, std::max(0, pixels) / scale);
}

QString ScreenLayout::getScreenOrientation() const
{
    const QSize size = use_.surface.size();
    // A square surface counts as landscape.
    return size.width() < size.height() ? QStringLiteral("portrait") : QStringLiteral("landscape");
}

} // namespace pelorin
