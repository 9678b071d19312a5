#include "core/DeviceMeasures.h"

#include "core/DeviceModels.h"
#include "core/OptionStore.h"
#include "platform/DeviceInfo.h"
#include "platform/Surface.h"
#include "qx/globals/Globals.h"

namespace pelorin {
namespace {

constexpr double tabletInches = 6.5;
constexpr int narrowSide = 400;
constexpr int leastDesignHeight = 480;
/// No screen calls for more; a larger stored scale is damage.
constexpr double largestScale = 64;

struct DensityBand {
    int fromDpi;
    double buttons;
    double objects;
    double buttonsAR;
};

constexpr DensityBand densityBands[] = {
    {500, 4, 4, 3},        {360, 3, 3, 2},        {250, 2, 2, 1.5},
    {200, 1.5, 1.5, 1.25}, {150, 1.25, 1, 1.125}, {0, 1, 1, 1},
};

/// The largest controls that fit across a small screen.
struct SideCap {
    int upToSide;
    double buttons;
    double buttonsAR;
};

constexpr SideCap sideCaps[] = {{narrowSide, 1, 1}, {500, 1.25, 1.125}, {600, 1.5, 1.25}};

bool isUsableScale(double scale)
{
    return scale > 0 && scale <= largestScale;
}

} // namespace

DeviceMeasures::DeviceMeasures(Needs needs)
    : use_(needs)
{
    OptionStore &store = use_.store;
    store.keep("hasdetectedsizes", hasdetectedsizes_);
    store.keep("hasFixedIOSSizes", hasFixedIOSSizes_);
    store.keep("hasFixedIpadProSizes", hasFixedIpadProSizes_);
    store.readOnly("prevwidth", prevwidth_);
    store.writeOnly("prevwidth", realScreenMinSize);
    store.readOnly("prevheight", prevheight_);
    store.writeOnly("prevheight", realScreenMaxSize);
    store.keep("objectsScale", objectsScale);
    store.keep("buttonsScale", buttonsScale);
    store.writeOnly("buttonsScaleAR", buttonsScaleAR);

    QObject::connect(&store, &OptionStore::completing, [this] { completeScales(); });
    QObject::connect(&store, &OptionStore::aboutToSave, [this] {
        calculateRealStageDimensions();
        reserveRoom();
    });
}

void DeviceMeasures::completeScales()
{
    calculateRealStageDimensions();
    const bool isAnotherScreen = prevwidth_ != 0 && prevheight_ != 0 && prevwidth_ != realScreenMinSize
                                 && prevheight_ != realScreenMaxSize;
    if (!isUsableScale(buttonsScale) || !isUsableScale(objectsScale) || isAnotherScreen)
        autoDetectSizes();
    setObjectsScale(objectsScale);
    reserveRoom();
}

void DeviceMeasures::reserveRoom()
{
    use_.info.setLeastRoom(QSize(designWidth, leastDesignHeight) * buttonsScale);
}

void DeviceMeasures::autoDetectSizes()
{
    hasFixedIOSSizes_ = true;
    checkForFullscreen();

    const DensityBand &band =
        *std::ranges::find_if(densityBands, [this](const DensityBand &row) { return dpi >= row.fromDpi; });
    buttonsScale = band.buttons;
    buttonsScaleAR = band.buttonsAR;
    setObjectsScale(band.objects);

    for (const SideCap &cap : sideCaps) {
        if (shortSide() <= cap.upToSide && buttonsScale > cap.buttons) {
            buttonsScale = cap.buttons;
            buttonsScaleAR = cap.buttonsAR;
        }
    }
}

void DeviceMeasures::setObjectsScale(double scale)
{
    use_.global.objectsScale = objectsScale = scale;
}

void DeviceMeasures::checkForFullscreen()
{
    getDeviceInches();
    checkIsTablet();
    iswindowfull = !isforcetablet && (!istablet || isforcephone || shortSide() <= narrowSide);
}

void DeviceMeasures::checkIsTablet()
{
    istablet = isforcetablet || (!isforcephone && deviceInches >= tabletInches);
}

void DeviceMeasures::getDeviceInches()
{
    calculateDPI();
    deviceInches = std::hypot(use_.surface.getStageWidth(), use_.surface.getStageHeight()) / dpi;
}

void DeviceMeasures::calculateDPI()
{
    const ScreenFacts screen = use_.info.screen();
    int mean = 0;
    if (screen.density) {
        xdpi = int(screen.density->width());
        ydpi = int(screen.density->height());
        mean = int((screen.density->width() + ydpi) / 2);
    }
    dpi = models::correctedDpi(use_.info.facts().model).value_or(mean > 1 ? mean : screen.dpi);
}

void DeviceMeasures::calculateRealStageDimensions()
{
    const QSize full = use_.info.screen().fullScreenSize;
    const QSize stage = use_.surface.size();
    const QSize sides = full.isEmpty() ? stage : full;
    realScreenWidth = full.width() != 0 ? full.width() : stage.width();
    realScreenHeight = full.height() != 0 ? full.height() : stage.height();
    realScreenMinSize = std::min(sides.width(), sides.height());
    realScreenMaxSize = std::max(sides.width(), sides.height());
}

void DeviceMeasures::calculateYearClass()
{
    yearClass = use_.info.facts().yearClass.value_or(yearClass);
}

void DeviceMeasures::getDeviceAPILevel()
{
    deviceAPILevel = use_.info.facts().apiLevel.value_or(deviceAPILevel);
}

int DeviceMeasures::shortSide() const
{
    return std::min(use_.surface.getStageWidth(), use_.surface.getStageHeight());
}

} // namespace pelorin
