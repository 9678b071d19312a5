#pragma once

#include "ui/widgets/Slider.h"

#include <QVariantMap>

namespace pelorin {

class DialogView;
class SettingsDrawer;
class VesselFilter;
struct FilterRange;
struct VesselLooks;

/// The builds for one store show, in place of each slider of the filter pages, its value or its range
/// with a button that opens a slider dialog.
bool showsSliderAlternatives();
/// Shows a page's slider or its summary, which then reads \a text.
void putSliderAlternative(const View &slider, const View &alternative, const QString &text);
/// "0 t - 600,000 t", as the range slider writes its two values.
QString rangeText(const FilterRange &range, int lower, int upper);

/// The big dialogs that edit one value or one range with a slider: in place of a page's own slider, and
/// from a described record.
class SliderDialogs
{
public:
    struct Needs {
        Surface &surface;
        FrameClock &frames;
        DialogView &dialogs;
        SettingsDrawer &drawer;
        VesselFilter &filter;
        VesselLooks &looks;
    };

    explicit SliderDialogs(const Needs &needs);
    Q_DISABLE_COPY_MOVE(SliderDialogs)

    /// One value: "projected" or "lastposition". \a pageSlider names the page's slider that it stands in for.
    void doOpenAlternativeSlider(const QString &category, const QString &title, const QString &pageSlider);
    /// A range: "speed", "YOB", "length", "gross", "deadweight", "TEU" or "gas".
    void doOpenAlternativeSlider2(const QString &category, const QString &title, const QString &pageSlider);

    QString alternativeSliderCategory;
    QString alternativeSliderText;
    QString alternativeSliderOriginalClip;
    /// "single" or "double".
    QString alternativeSliderType;

    /// Describes the general dialogs: `title`, `slidermin`, `slidermax`, `sliderstep`, `addtext`,
    /// `issliderbar`, `ischangecolor`, `isshowtext`, `category`, `type`. Nothing fills it yet.
    QVariantMap generalSliderObject;

private:
    void openAlternative(const QString &id, const QString &type, const QString &category,
                         const QString &title, const QString &pageSlider);
    void fixAlternativeSlider();
    void fixAlternativeSlider2();
    void fixGeneralSlider(const QString &id);
    void showValue(int value);
    template <typename Kind>
    Kind &held(Kind &slider);
    void listen(Slider &slider, const std::function<void()> &move, const std::function<void()> &set);

    Needs use_;
};

} // namespace pelorin
