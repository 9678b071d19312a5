/*
 * Lets the user pick a performance mode and a scale for the buttons, and draws both groups from
 * the live objects, not from a copy. A size is a number from 1: it names the button and finds the
 * scale in the table of fixed sizes, and one past the table means fitted to the screen. The scale
 * is what is kept, so rendering works the size back from it. isOffered judges by the measured
 * screen, so the stage is measured before it is asked.
 */
#include "settings/pages/PerformancePage.h"

#include "core/DeviceMeasures.h"
#include "settings/drawer/SettingsDrawer.h"
#include "ui/screen/ScreenLayout.h"
#include "ui/screen/Toast.h"

#include <array>

namespace pelorin {
namespace {

struct Scales {
    double buttonsScale;
    double buttonsScaleAR;
};

constexpr std::array<Scales, 6> fixedSizes{{{1, 1}, {1.25, 1.125}, {1.5, 1.25}, {2, 1.5}, {3, 2}, {4, 3}}};
constexpr int fitScreen = fixedSizes.size() + 1;
constexpr std::array objectScales{1.0, 1.5, 2.0, 3.0, 4.0};
/// A size is offered when it leaves the screen more than so many units each way.
constexpr int leastRoom = 300;

QString sizeButton(int size)
{
    return QStringLiteral("bButtonsSize%1").arg(size);
}

/// Any scale that is not a fixed one counts as fitted to the screen.
int sizeOf(double buttonsScale)
{
    // A miss leaves the search at the end, index 6, which gives 7, the same as fitScreen. So 1.5,
    // at index 2, gives size 3, while 1.3 gives 7.
    return int(std::ranges::find(fixedSizes, buttonsScale, &Scales::buttonsScale) - fixedSizes.begin()) + 1;
}

} // namespace

PerformancePage::PerformancePage(const Needs &needs)
    : use_(needs)
{
    use_.drawer.define({
        .name = "clipPerformance",
        .title = "PERFORMANCE",
        .scopes = {"map"},
        .render =
            [this](const View &page) {
                putModes(page);
                putSizes(page);
            },
        .taps = choices(),
    });
}

TapTable PerformancePage::choices()
{
    const auto choose = [this](std::optional<AppMode> mode) {
        return after(choiceDelay, [this, mode] { doPerformanceFromOptions(mode); });
    };
    TapTable taps{
        {"bPerformanceAuto", choose(std::nullopt)},
        {"bPerformanceNormal", choose(AppMode::Normal)},
        {"bPerformanceEconomy", choose(AppMode::Economy)},
    };
    for (int size = 1; size <= fitScreen; ++size) {
        taps.push_back({.control = sizeButton(size),
                        .steps = after(choiceDelay, [this, size] { doButtonsSize(size); }),
                        .reach = TapReach::Visible});
    }
    return taps;
}

void PerformancePage::doPerformanceFromOptions(std::optional<AppMode> mode)
{
    use_.performance.isAppModeAuto = !mode;
    if (mode)
        chooseMode(*mode);
    else
        use_.performance.fixPerformanceAuto();
    use_.drawer.putOptions();
}

void PerformancePage::chooseMode(AppMode mode)
{
    // Read before doPerformance changes it: the second message is for leaving economy mode, so
    // going from normal to normal shows none.
    const bool wasEconomy = use_.performance.isEconomy();
    use_.performance.doPerformance(mode);
    if (mode == AppMode::Economy)
        use_.toast.showAndHideSimpleMessage("Economy mode activated", 5s, ToastStyle::StateChange);
    else if (wasEconomy)
        use_.toast.showAndHideSimpleMessage("Economy mode deactivated");
    use_.layout.fixUpButtons();
}

void PerformancePage::doButtonsSize(int size)
{
    DeviceMeasures &measures = use_.measures;
    measures.calculateRealStageDimensions();
    if (!isOffered(size))
        return;
    // The cast keeps the fraction. A screen 1.6 times as wide as the design gives 1.6 for the
    // buttons and 0.6 for buttonsScaleAR.
    const double fitted = double(measures.realScreenMinSize) / DeviceMeasures::designWidth;
    const Scales scales = size == fitScreen ? Scales{fitted, fitted - 1} : fixedSizes.at(size - 1);
    measures.buttonsScale = scales.buttonsScale;
    measures.buttonsScaleAR = scales.buttonsScaleAR;
    use_.drawer.putOptions();
    use_.drawer.restartLeftScroll();
    use_.layout.reloadMap();
}

void PerformancePage::doObjectsSize(int size)
{
    // Sizes run from 1 to 5, so 2 gives 1.5; at throws for any other number.
    use_.measures.setObjectsScale(objectScales.at(size - 1));
    use_.drawer.putOptions();
    use_.layout.reloadMap();
}

bool PerformancePage::isOffered(int size) const
{
    if (size == fitScreen)
        return !use_.measures.istablet;
    // The least scale is offered whatever the screen. Size 4 has scale 2 and needs more than 600
    // units: 600 is refused, 601 accepted.
    return size == 1 || use_.measures.realScreenMinSize > leastRoom * fixedSizes.at(size - 1).buttonsScale;
}

void PerformancePage::putModes(const View &page) const
{
    const Performance &performance = use_.performance;
    page["bPerformanceAuto"].setEnabled(performance.isBatterySupported());
    page["bPerformanceAuto"].setOn(performance.isAppModeAuto);
    // In automatic mode this button and the economy one both stay off, whichever mode is running.
    page["bPerformanceNormal"].setOn(!performance.isAppModeAuto && !performance.isEconomy());
    page["bPerformanceEconomy"].setOn(!performance.isAppModeAuto && performance.isEconomy());
}

void PerformancePage::putSizes(const View &page) const
{
    use_.measures.calculateRealStageDimensions();
    // A launch that keeps its scales has not yet told a tablet from a phone.
    use_.measures.checkIsTablet();
    const int chosen = sizeOf(use_.measures.buttonsScale);
    for (int size = 1; size <= fitScreen; ++size) {
        const View button = page[sizeButton(size)];
        button.setEnabled(isOffered(size));
        // A tablet with a scale outside the table gets 7 from sizeOf, which it is not offered, so
        // no button is lit. A fixed size stays lit even if the screen no longer offers it.
        button.setOn(size == chosen && (size != fitScreen || isOffered(size)));
    }
    for (const QString &name : {sizeButton(fitScreen), QStringLiteral("textfitscreen")})
        page[name].setVisible(isOffered(fitScreen));
}

} // namespace pelorin
