#pragma once

#include "settings/drawer/Page.h"

namespace pelorin {

class FilterPickers;
class SettingsDrawer;
class SliderDialogs;
class VesselFilter;
struct FilterChoice;
struct FilterRange;
struct VesselLooks;

/// The pages behind the advanced page that filter by a vessel's size, flag, status, activity, voyage and
/// last position. Their switches show the filter, but do not change it.
class CategoryPages
{
public:
    struct Needs {
        SettingsDrawer &drawer;
        VesselFilter &filter;
        FilterPickers &pickers;
        const VesselLooks &looks;
        SliderDialogs &sliderDialogs;
    };

    explicit CategoryPages(const Needs &needs);
    Q_DISABLE_COPY_MOVE(CategoryPages)

    /// The signed-in account is on a satellite plan, on which no vessel is anonymized.
    std::function<bool()> hasSatellitePlan = [] { return false; };

private:
    Page capacity();
    Page otherParticulars();
    Page currentStatus();
    Page smartFilters();
    Page voyage();
    Page lastPositionReceived();

    PageSlider rangeSlider(const QString &control, const FilterRange &range);
    void addAlternatives(Page &page);
    TapSteps removeLater(const FilterChoice &choice, Millis delay = choiceDelay);

    Needs use_;
};

} // namespace pelorin
