/*
 * Sets up the slider dialogs and the summaries that stand in for sliders on the pages. Opening an
 * alternative dialog first stores its category and title in members; the dialog's setUp then reads
 * them, builds the slider from the matching settings and puts the thumbs where the filter or the
 * looks have them. A release writes the value back and calls the drawer's putOptions. The general
 * dialogs are built from a record of properties instead.
 */
#include "settings/filter/SliderDialogs.h"

#include "core/Build.h"
#include "dialogs/DialogView.h"
#include "format/Numbers.h"
#include "settings/drawer/SettingsDrawer.h"
#include "settings/filter/VesselFilter.h"
#include "settings/filter/VesselLooks.h"
#include "ui/widgets/BarSlider.h"
#include "ui/widgets/CircularSlider.h"

namespace pelorin {
namespace {

constexpr char singleDialog[] = "alternativeSlider";
constexpr char rangeDialog[] = "alternativeSlider2";
constexpr char sliderName[] = "sliderAlternative";
constexpr char generalName[] = "sliderGeneral";

/// The ranges that a range dialog edits, by category.
const std::map<QString, FilterRange> &ranges()
{
    // Built once, on the first call. The keys are the categories that the pages pass to
    // doOpenAlternativeSlider2, and have to match them letter for letter.
    static const std::map<QString, FilterRange> byCategory{
        {"speed", filterRange::speed},           {"YOB", filterRange::yearOfBuild},
        {"length", filterRange::overallLength},  {"gross", filterRange::grossTonnage},
        {"deadweight", filterRange::deadweight}, {"TEU", filterRange::TEU},
        {"gas", filterRange::liquidGas},
    };
    return byCategory;
}

// Derives the same scale, unit and grouping as the slider on the page, so a value set in one fits
// the other.
Slider::Settings settingsOf(const FilterRange &range)
{
    return {.scale = {double(AFdefault.*range.min), double(AFdefault.*range.max), range.sliderstep},
            .addtext = range.addtext.toString(),
            .fixcomma = range.fixcomma};
}

// The upper end of the projection time slider, which starts at 1.
constexpr int mostMinutes = 120;

// Only values from 1000 up are grouped, and only if the range asks for it: a deadweight of 999
// gives "999 t" without addComma, and a year such as 1950 stays plain because its range has
// fixcomma off. The limit also keeps negative values away from the unsigned cast.
QString valueText(const FilterRange &range, int value)
{
    constexpr int leastGrouped = 1000;
    const QString digits =
        range.fixcomma && value >= leastGrouped ? addComma(quint32(value)) : QString::number(value);
    return digits + range.addtext.toString();
}

} // namespace

bool showsSliderAlternatives()
{
    return build::store == u"windows";
}

// Exactly one of the two is visible. The text is written in either case, so callers need not ask
// which one it is.
void putSliderAlternative(const View &slider, const View &alternative, const QString &text)
{
    const bool isAlternative = showsSliderAlternatives();
    slider.setVisible(!isAlternative);
    alternative.setVisible(isAlternative);
    alternative["rtext"].setText(text);
}

// Each end carries the unit: an untouched speed range reads "0 knots - 100 knots".
QString rangeText(const FilterRange &range, int lower, int upper)
{
    return valueText(range, lower) + " - " + valueText(range, upper);
}

SliderDialogs::SliderDialogs(const Needs &needs)
    : use_(needs)
{
    const TapTable closeAfterFlash{{"bOK", use_.dialogs.closeLater()}};
    use_.dialogs.define({.id = singleDialog,
                         .background = true,
                         .holdsFrameRate = true,
                         .setUp = [this] { fixAlternativeSlider(); },
                         .taps = closeAfterFlash});
    use_.dialogs.define({.id = rangeDialog,
                         .background = true,
                         .holdsFrameRate = true,
                         .setUp = [this] { fixAlternativeSlider2(); },
                         .taps = closeAfterFlash});
    // The general dialogs' OK only answers the tap; Back closes them.
    for (const QString &id : QStringList{"generalSlider", "generalSlider2", "genericCircularSlider"}) {
        // All three share one setUp, so the id is copied into it to tell it which kind of slider
        // to build.
        use_.dialogs.define({.id = id,
                             .background = true,
                             .holdsFrameRate = true,
                             .setUp = [this, id] { fixGeneralSlider(id); },
                             .taps = {{"bOK"}}});
    }
}

void SliderDialogs::doOpenAlternativeSlider(const QString &category, const QString &title,
                                            const QString &pageSlider)
{
    openAlternative(singleDialog, "single", category, title, pageSlider);
}

void SliderDialogs::doOpenAlternativeSlider2(const QString &category, const QString &title,
                                             const QString &pageSlider)
{
    openAlternative(rangeDialog, "double", category, title, pageSlider);
}

void SliderDialogs::openAlternative(const QString &id, const QString &type, const QString &category,
                                    const QString &title, const QString &pageSlider)
{
    // These members are shared by both alternative dialogs and must be set before showMessage,
    // because setUp takes the title and category from them.
    alternativeSliderCategory = category;
    alternativeSliderText = title;
    alternativeSliderOriginalClip = pageSlider;
    alternativeSliderType = type;
    if (!use_.dialogs.isOpen(id))
        use_.dialogs.showMessage(id);
}

/// While its thumb is held, the drawer behind the dialog is neither dragged nor stepped back.
template <typename Kind>
Kind &SliderDialogs::held(Kind &slider)
{
    use_.drawer.panel().yieldTo(slider);
    return slider;
}

/// Each release is applied at once, and the pages behind show it; there is nothing to cancel.
void SliderDialogs::listen(Slider &slider, const std::function<void()> &move,
                           const std::function<void()> &set)
{
    // The slider is also the context of both connections, so they end with it, and the handlers
    // may hold references to it.
    QObject::connect(&slider, &Slider::move, &slider, move);
    // The value is stored before putOptions, so that the pages are put from the new one.
    QObject::connect(&slider, &Slider::set, &slider, [this, set] {
        set();
        use_.drawer.putOptions();
    });
}

// One dialog has two uses. The category "lastposition" edits the filter's greatest age, from 1 to
// 12 and shown in words; any other category edits the projection time of the looks, from 1 to 120
// minutes.
void SliderDialogs::fixAlternativeSlider()
{
    use_.dialogs["stext"].setText(alternativeSliderText);
    const bool isAge = alternativeSliderCategory == "lastposition";
    Slider::Settings settings{.isshowtext = false};
    settings.scale = isAge ? SliderScale{AdvancedFilter::lastPositionMin, AdvancedFilter::lastPositionMax}
                           : SliderScale{1, mostMinutes};
    settings.addtext = isAge ? QString() : QStringLiteral(" minutes");
    settings.issliderbar = !isAge;
    settings.accepts = [this] { return use_.dialogs.acceptsPresses(); };
    auto &slider =
        held(use_.dialogs.keep<SingleSlider>(use_.surface, use_.frames, use_.dialogs[sliderName], settings));
    // Refers to the member itself, so the release handler can write to it long after this method
    // has returned. The filter and the looks must outlive the slider.
    int &field = isAge ? use_.filter.AF.lastPosition : use_.looks.projectiontime;
    // The thumb is placed before listen connects the handlers, so placing it cannot be taken for a
    // move by the user.
    slider.putButton(field);
    showValue(field);
    listen(
        slider, [this, &slider] { showValue(slider.slidervalue()); },
        [this, &slider, &field] {
            // Until the release only the text follows the thumb; the field keeps its old value.
            field = slider.slidervalue();
            showValue(field);
        });
}

void SliderDialogs::showValue(int value)
{
    // The same number reads differently by category: 7 is "up to 2 days ago" for the last
    // position, and "7 minutes" otherwise.
    const bool isAge = alternativeSliderCategory == "lastposition";
    use_.dialogs["vtext"].setText(isAge ? AdvancedFilter::positionText(value)
                                        : QString::number(value) + QStringLiteral(" minutes"));
}

void SliderDialogs::fixAlternativeSlider2()
{
    use_.dialogs["stext"].setText(alternativeSliderText);
    const auto found = ranges().find(alternativeSliderCategory);
    // A category without a range leaves the dialog with its title and no slider, and nothing can
    // be written.
    if (found == ranges().end())
        return;
    // Copied, so that the release handler below can hold the range by value.
    const FilterRange range = found->second;
    Slider::Settings settings = settingsOf(range);
    settings.accepts = [this] { return use_.dialogs.acceptsPresses(); };
    auto &slider =
        held(use_.dialogs.keep<RangeSlider>(use_.surface, use_.frames, use_.dialogs[sliderName], settings));
    AdvancedFilter &AF = use_.filter.AF;
    slider.putButton1(AF.*range.min);
    slider.putButton2(AF.*range.max);
    // Nothing outside the slider follows a drag here, so the move handler is empty. Both ends are
    // written on release, whichever thumb was moved.
    listen(
        slider, [] {},
        [&slider, &AF, range] {
            AF.*range.min = slider.slidervalue1();
            AF.*range.max = slider.slidervalue2();
        });
}

/// Writes nothing back: the record that describes the dialog says all that it does.
void SliderDialogs::fixGeneralSlider(const QString &id)
{
    const QVariantMap &object = generalSliderObject;
    use_.dialogs["stext"].setText(object.value("title").toString());
    // Keys that the record lacks fall back to a scale from 0 to 100 in steps of 1, with the value
    // text on and the bar off. A step that is zero, negative or not a number is raised to 1.
    Slider::Settings settings{
        .scale = {object.value("slidermin", 0).toDouble(), object.value("slidermax", 100).toDouble(),
                  qMax(1, object.value("sliderstep", 1).toInt())},
        .addtext = object.value("addtext").toString(),
        .isshowtext = object.value("isshowtext", true).toBool(),
        .issliderbar = object.value("issliderbar", false).toBool(),
        .ischangecolor = object.value("ischangecolor", false).toBool(),
        .accepts = [this] { return use_.dialogs.acceptsPresses(); },
    };
    const View view = use_.dialogs[generalName];
    // The id alone decides the kind of slider. Any id but these two gets a single thumb, which of
    // the defined dialogs means generalSlider.
    if (id == "generalSlider2") {
        held(use_.dialogs.keep<RangeSlider>(use_.surface, use_.frames, view, settings));
    } else if (id == "genericCircularSlider") {
        held(use_.dialogs.keep<CircularSlider>(use_.surface, use_.frames, view, settings));
    } else {
        auto &slider = held(use_.dialogs.keep<SingleSlider>(use_.surface, use_.frames, view, settings));
        const bool isNearMe = object.value("category") == "near_me";
        // Only the "near_me" record has its value text written during a drag: a value of 5 gives
        // "5 NM", while 0 leaves the text as it stands.
        QObject::connect(&slider, &Slider::move, &slider, [this, &slider, isNearMe] {
            if (isNearMe && slider.slidervalue() > 0)
                use_.dialogs["vtext"].setText(QString::number(slider.slidervalue()) + QStringLiteral(" NM"));
        });
    }
}

} // namespace pelorin
