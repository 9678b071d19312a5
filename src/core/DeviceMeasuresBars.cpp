// The part of DeviceMeasures that deals with the status bar and the navigation bar.

#include "core/DeviceMeasures.h"

#include "core/DeviceModels.h"
#include "platform/DeviceInfo.h"
#include "platform/Surface.h"

namespace pelorin {
namespace {

constexpr QRgb dayStatusBar = qRgb(0x00, 0x13, 0x56);
constexpr QRgb nightStatusBar = qRgb(0, 0, 0);
constexpr int lastApiLevelWithoutCutouts = 23;
constexpr int redmiNote7Bar = 130;
constexpr int galaxyM20Bar = 126;
/// What the device says of a status bar whose height it does not know.
constexpr int unknownHeight = -1;

} // namespace

void DeviceMeasures::readInsets()
{
    getMaxStatusBarHeight();
    getStatusBarHeight();
    getNavigationBarHeight();
}

void DeviceMeasures::getMaxStatusBarHeight()
{
    // Any other height is taken as it comes.
    const int height = use_.info.screen().statusBarHeight.value_or(maxstatusbar);
    maxstatusbar = height == unknownHeight ? 0 : height;
}

void DeviceMeasures::getStatusBarHeight()
{
    addstatusbar = debugStatusBar != 0 ? debugStatusBar : maxstatusbar;
}

void DeviceMeasures::fixStatusBarColor(bool isNight)
{
    getStatusBarHeight();
    use_.info.setStatusBarColor(isNight ? nightStatusBar : dayStatusBar);
}

void DeviceMeasures::setStatusBar()
{
    use_.info.showStatusBar();
}

void DeviceMeasures::getNavigationBarHeight()
{
    const QSize room = navigationBarRoom();
    addnavigationalbaroffsetX = 0;
    addnavigationbar = room.height();
    addnavigationbarwidth = room.width();

    if (models::isRedmiNote7(use_.info.facts().model)) {
        addnavigationbar = isPortrait() ? redmiNote7Bar : 0;
        addnavigationbarwidth = isPortrait() ? 0 : redmiNote7Bar;
    } else if (deviceAPILevel > lastApiLevelWithoutCutouts && !room.isNull()) {
        getNavigationBarHeightUsingCutout();
    }
}

void DeviceMeasures::getNavigationBarHeightUsingCutout()
{
    const ScreenFacts screen = use_.info.screen();
    cutoutforheight = screen.cutout;
    if (screen.isRotatedLeft)
        addnavigationalbaroffsetX = std::exchange(addnavigationbarwidth, 0);
    addnavigationbar = std::max(0, addnavigationbar - cutoutforheight.top());
    addnavigationbarwidth = std::max(0, addnavigationbarwidth - cutoutforheight.left());

    if (models::isGalaxyM20(use_.info.facts().model) && isPortrait())
        addnavigationbar = galaxyM20Bar;
}

QSize DeviceMeasures::navigationBarRoom() const
{
    return use_.surface.size() - use_.info.screen().fullScreenSize;
}

bool DeviceMeasures::isPortrait() const
{
    return use_.surface.getStageWidth() < use_.surface.getStageHeight();
}

} // namespace pelorin
