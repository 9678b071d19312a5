#pragma once

#include "ui/touch/TapEntry.h"
#include "ui/widgets/Slider.h"

namespace pelorin {

/// The page on which the drawer opens.
inline constexpr QLatin1String mainPage{"clipMain"};
/// The pause between the flash of a choice or a switch and its action.
inline constexpr Millis choiceDelay = 50ms;

/// An on/off switch of a page, which a tap or a sideways drag flips.
struct PageSwitch {
    QString control;
    /// Drawn at every render. Without it, the switch keeps the face that it was last dragged to.
    std::function<bool()> isOn;
    /// Gets the new state, shortly after the tap or the drag. Without it, nothing comes of either.
    std::function<void(bool on)> set;
    /// Off, only a drag reaches it.
    bool takesTaps = true;
};

/// Where the thumbs of a slider stand. A single slider has only `value`.
struct SliderValue {
    int value = 0;
    int upper = 0;
};

/// A slider of a page, and who hears of it.
struct PageSlider {
    using Listener = std::function<void(const View &page, SliderValue)>;

    QString control;
    /// Has two thumbs.
    bool isRange = false;
    /// The drawer fills in `scroller` and `accepts`.
    Slider::Settings settings;
    /// Drawn at every render. Without it, the thumbs stay where they were left.
    std::function<SliderValue()> value;
    Listener pressed;
    Listener move;
    Listener set;
};

/// All that the drawer has to know about one settings page. A feature hands it over once.
struct Page {
    /// The instance name of the page's view.
    QString name;
    QString title;
    /// Where Back leads; without a value it does nothing. On the main page it closes the drawer.
    std::optional<QString> parent = mainPage;
    /// The word with which SettingsDrawer::doOptions() opens on this page.
    QString shortcut;

    /// The file in artwork/pages/, where it is not named after the page, and values for its properties.
    QString artwork;
    QVariantMap properties;

    /// The scopes of SettingsDrawer::putOptions() that render the page, besides the full one.
    QStringList scopes;
    /// Draws the settings, after the switches and the sliders have been drawn. It runs whether or not the
    /// page shows, and changes nothing else.
    std::function<void(const View &page)> render;
    /// Runs each time that the page has been opened.
    Action onShown;

    /// Offered a tap before the switches are.
    TapTable taps;
    std::vector<PageSwitch> switches;
    std::vector<PageSlider> sliders;
};

} // namespace pelorin
