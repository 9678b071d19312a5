#include "diagnostics/ScreenReadOuts.h"

#include "core/DeviceMeasures.h"
#include "core/Identity.h"
#include "diagnostics/Wording.h"
#include "platform/Surface.h"
#include "services/ScreenLog.h"
#include "ui/screen/ScreenLayout.h"

#include <QQuickWindow>

namespace pelorin {
namespace {

QString sizeText(QSize size)
{
    return word(size.width()) + " x " + word(size.height());
}

} // namespace

ScreenReadOuts::ScreenReadOuts(const Needs &needs)
    : use_(needs)
{}

void ScreenReadOuts::setMode(ReadOut mode)
{
    mode_ = mode;
    use_.log.showLogText();
    use_.log.debugMode = DebugMode::ReadOut;
}

void ScreenReadOuts::checkAndPlaceDebugText()
{
    if (use_.log.debugMode != DebugMode::ReadOut)
        return;
    // The static-map mode has no text of its own, but still brings the field back into view.
    if (mode_ == ReadOut::StaticMapLoads)
        use_.log.showLogText();
    if (const QStringList text = lines(); !text.isEmpty())
        use_.log.replaceText(text.join(u'\n'));
}

QStringList ScreenReadOuts::lines() const
{
    switch (mode_) {
    case ReadOut::ScreenSizes:
        return screenSizes();
    case ReadOut::BarHeights:
        return barHeights();
    case ReadOut::Density:
        return density();
    case ReadOut::YearClass:
        return {"Year class: " + word(use_.measures.yearClass)};
    case ReadOut::AppServer:
        return {"App server"};
    case ReadOut::OS:
        return {"OS: " + use_.info.facts().osDescription};
    case ReadOut::Model:
        return {"Model: " + use_.identity.properties.device_product_model};
    case ReadOut::ApiLevel:
        return {"API level: " + word(use_.measures.deviceAPILevel)};
    case ReadOut::Theme:
        return {"Theme:" + interfaceStyle()};
    case ReadOut::DisplayCutout:
        return displayCutout();
    default:
        return {};
    }
}

QStringList ScreenReadOuts::screenSizes() const
{
    const DeviceMeasures &measures = use_.measures;
    const ScreenFacts screen = use_.info.screen();
    return {
        "Surface: " + sizeText(use_.surface.size()),
        "Full screen: " + sizeText(screen.fullScreenSize),
        "Screen height: " + word(measures.realScreenHeight),
        "Status bar: " + word(measures.addstatusbar),
        "Navigation bar: " + word(measures.addnavigationbar),
        "Navigation bar width: " + word(measures.addnavigationbarwidth),
        "System's navigation bar: " + word(screen.navigationBarHeight.value_or(-1)),
        "Navigation bar below: " + word(measures.hasNavigationBarDown()),
        "Navigation bar right: " + word(measures.hasNavigationBarRight()),
        "Orientation: " + use_.layout.getScreenOrientation(),
        "X offset: " + word(measures.addnavigationalbaroffsetX),
    };
}

QStringList ScreenReadOuts::barHeights() const
{
    return {
        "Surface height: " + word(use_.surface.getStageHeight()),
        "Full screen height: " + word(use_.info.screen().fullScreenSize.height()),
        "Status bar: " + word(use_.measures.addstatusbar),
    };
}

QStringList ScreenReadOuts::density() const
{
    const DeviceMeasures &measures = use_.measures;
    return {
        "dpi: " + word(measures.dpi),
        "xdpi: " + word(measures.xdpi),
        "ydpi: " + word(measures.ydpi),
        "Nominal dpi: " + word(use_.info.screen().dpi),
        "Content scale: " + word(use_.surface.window().devicePixelRatio()),
        "Inches: " + word(measures.deviceInches),
        "Tablet: " + word(measures.istablet),
    };
}

QStringList ScreenReadOuts::displayCutout() const
{
    const QMargins cutout = use_.info.screen().cutout;
    return {
        "Top: " + word(cutout.top()),
        "Bottom: " + word(cutout.bottom()),
        "Left: " + word(cutout.left()),
        "Right: " + word(cutout.right()),
        "Screen height: " + word(use_.measures.realScreenHeight),
    };
}

QString ScreenReadOuts::interfaceStyle() const
{
    const std::optional<bool> isDark = use_.info.screen().isDarkMode;
    if (!isDark)
        return QStringLiteral("unknown");
    return *isDark ? QStringLiteral("dark") : QStringLiteral("light");
}

} // namespace pelorin
