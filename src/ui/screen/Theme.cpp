/*
 * Resolves the wished theme to day or night and pushes the result to the surface, the layout and
 * the system bars. Changes at run time go through apply(), while construction and start-up only
 * paint. The wish in mapview is kept apart from the applied state in isNight_, because Auto can
 * stand for either.
 */
#include "ui/screen/Theme.h"

#include "core/DeviceMeasures.h"
#include "core/OptionStore.h"
#include "format/Sun.h"
#include "platform/DeviceInfo.h"
#include "platform/Surface.h"
#include "ui/screen/ScreenLayout.h"

#include <QColor>

#include <array>

namespace pelorin {
namespace {

struct DayAndNight {
    QRgb day;
    QRgb night;

    constexpr QRgb at(bool isNight) const { return isNight ? night : day; }
};

constexpr DayAndNight stageColor{0x00186B, 0x000000};
constexpr DayAndNight navigationBarColor{0xFF000000, 0xFF161616};

// In the order of their enumerations.
constexpr std::array<DayAndNight, 10> textColors{{
    {0x000000, 0xFFFFFF},
    {0x666666, 0xAAAAAA},
    {0x808CB5, 0x888888},
    {0x007EDA, 0xB2B2B2},
    {0x00186B, 0xB2B2B2},
    {0x173D9A, 0xB2B2B2},
    {0x2D830C, 0x88FF5B},
    {0xC64158, 0xC67E8F},
    {0xCC6600, 0xFFFF66},
    {0xFFFFFF, 0xFFFFFF},
}};
// Indexed by MapView, so the order must match the enumeration.
constexpr std::array mapViewNames{QLatin1String("day"), QLatin1String("night"), QLatin1String("auto")};

} // namespace

Theme::Theme(const Needs &needs)
    : use_(needs)
{
    use_.store.keep("isDarkThemeAuto", isDarkThemeAuto, false);
    // While no theme is chosen, null is saved.
    use_.store.onSave("mapview",
                      [this] { return mapview ? QJsonValue(mapViewNames[size_t(*mapview)]) : QJsonValue(); });
    paint(false);
}

void Theme::applyAtStartUp()
{
    if (isDarkThemeAuto)
        getMapViewFromAuto();
    // Auto starts as day; checkFixNightDay() may turn it to night later.
    paint(mapview == MapView::Night);
}

void Theme::paint(bool night)
{
    isNight_ = night;
    use_.surface.setColor(QColor(stageColor.at(night)));
    use_.surface.setThemeProperty("night", night);
}

void Theme::apply(bool night)
{
    // The new state must stand before applied() is emitted, since fixTextColor() reads it.
    paint(night);
    emit applied();
    use_.layout.reloadMap();
    fixBarColors();
}

void Theme::fixBarColors()
{
    use_.measures.fixStatusBarColor(mapview == MapView::Night);
    use_.info.setNavigationBarColor(navigationBarColor.at(isNight_));
}

void Theme::getMapViewFromAuto()
{
    // Without an answer from the system, mapview keeps its value.
    if (const auto isDark = use_.info.screen().isDarkMode)
        mapview = *isDark ? MapView::Night : MapView::Day;
}

void Theme::setToAuto()
{
    // A repeated call spares the relayout.
    if (std::exchange(isDarkThemeAuto, true))
        return;
    getMapViewFromAuto();
    setTheme();
}

void Theme::checkAndFixThemeifAuto()
{
    const auto before = mapview;
    if (isDarkThemeAuto)
        getMapViewFromAuto();
    if (mapview != before)
        setTheme();
}

void Theme::checkFixNightDay()
{
    // Only Auto with a known position goes on; otherwise the applied look stays.
    const auto underWay = mapview == MapView::Auto && passage ? passage() : std::nullopt;
    if (!underWay)
        return;
    // Night needs both reporting and no daylight at the position: without reporting, Auto shows
    // day even at midnight.
    const bool night = underWay->isReporting && !isDay(use_.clock.now(), underWay->position);
    if (night != isNight_)
        apply(night);
}

void Theme::fixTextColor(const View &text, TextColor color) const
{
    text.set("color", QColor(textColors[size_t(color)].at(isNight_)));
}

} // namespace pelorin
