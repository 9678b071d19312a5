#pragma once

#include "settings/drawer/Page.h"

namespace pelorin {

class SettingsDrawer;
class SliderDialogs;
class VesselFilter;
struct VesselLooks;

/// The slider of how many minutes the projected courses run ahead, which two pages show; \a control
/// names it on its page.
PageSlider projectionSlider(const QString &control, VesselLooks &looks, SettingsDrawer &drawer);

/// The two pages on how vessels are shown: the simple one, and the advanced one that leads to the filter's
/// categories. Their switches, styles and labels answer a tap, but change nothing.
class VesselDisplayPages
{
public:
    struct Needs {
        SettingsDrawer &drawer;
        VesselFilter &filter;
        VesselLooks &looks;
        SliderDialogs &sliderDialogs;
    };

    explicit VesselDisplayPages(const Needs &needs);
    Q_DISABLE_COPY_MOVE(VesselDisplayPages)

    /// The signed-in account may filter by the age of the last position.
    std::function<bool()> hasAdvancedFilters = [] { return false; };

private:
    Page simple();
    Page advanced();
    TapTable advancedTaps();
    TapEntry changeProjection(const QString &slider, const QString &title);
    void putCategories(const View &page) const;
    void putAppearance(const View &page) const;
    void putLabels(const View &page) const;

    Needs use_;
};

} // namespace pelorin
