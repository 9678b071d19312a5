/*
 * Turns a page description into a view with working sliders, and draws the current settings on it.
 * Values reach the screen through render(), which asks the description's getters, and come back
 * through the slider listeners and the tap entries. The description is held by reference and the
 * slider connections keep a pointer to the PageView, so neither may move once the view is built.
 */
#include "settings/drawer/PageView.h"

#include "platform/Surface.h"
#include "settings/drawer/DrawerPanel.h"
#include "ui/ViewMotion.h"
#include "ui/widgets/BarSlider.h"

namespace pelorin {
namespace {

// A single slider leaves upper at 0. The static cast relies on addSlider(), which makes no third
// kind of slider.
SliderValue valueOf(const Slider &slider)
{
    if (const auto *range = dynamic_cast<const RangeSlider *>(&slider))
        return {range->slidervalue1(), range->slidervalue2()};
    return {static_cast<const SingleSlider &>(slider).slidervalue()};
}

void put(Slider &slider, SliderValue value)
{
    if (auto *range = dynamic_cast<RangeSlider *>(&slider)) {
        range->putButton1(value.value);
        range->putButton2(value.upper);
    } else {
        static_cast<SingleSlider &>(slider).putButton(value.value);
    }
}

TapEntry tapOf(const PageSwitch &toggle, const View &control)
{
    if (!toggle.set)
        return {toggle.control};
    // The new state is fixed here, when the entry is built, not when its steps run: a switch that
    // is on gets an entry that calls set(false). Without isOn, the face that the control shows has
    // to tell the state.
    const bool isOn = toggle.isOn ? toggle.isOn() : control.segment() == "on";
    return {toggle.control, after(choiceDelay, std::bind_front(toggle.set, !isOn))};
}

} // namespace

PageView::PageView(const Needs &needs, const Page &page)
    : use_(needs)
    , page_(page)
    , view_(needs.surface.create("pages/" + (page.artwork.isEmpty() ? page.name : page.artwork),
                                 needs.panel.omc(), page.properties))
{
    view_.setName(page.name);
    for (const PageSlider &description : page.sliders)
        addSlider(description);
    // The sliders must exist by now, because render() puts their values.
    render();
    setShown(false);
}

void PageView::addSlider(const PageSlider &description)
{
    DrawerPanel &panel = use_.panel;
    Slider::Settings settings = description.settings;
    // Asked through the panel at each use rather than stored, because a closing destroys the
    // scroller and the next opening makes another.
    settings.scroller = [&panel] { return panel.leftmenuScroll(); };
    settings.accepts = [&panel] { return panel.acceptsPresses(); };

    const View control = view_[description.control];
    if (description.isRange)
        sliders_.push_back(std::make_unique<RangeSlider>(use_.surface, use_.frames, control, settings));
    else
        sliders_.push_back(std::make_unique<SingleSlider>(use_.surface, use_.frames, control, settings));

    Slider &slider = *sliders_.back();
    panel.yieldTo(slider);
    for (const auto &[signal, listener] : {std::pair{&Slider::pressed, &description.pressed},
                                           {&Slider::move, &description.move},
                                           {&Slider::set, &description.set}}) {
        // The slider is also the context object, so the connection ends with it. The captured
        // listener is a pointer into the page's description, not a copy of the function.
        QObject::connect(&slider, signal, &slider, [this, &slider, listener = listener] {
            if (*listener && use_.panel.acceptsPresses())
                (*listener)(view_, valueOf(slider));
        });
    }
}

void PageView::render() const
{
    for (const PageSwitch &toggle : page_.switches) {
        if (toggle.isOn)
            setButton(view_[toggle.control], use_.frames, toggle.isOn());
    }
    // addSlider() filled sliders_ in the order of page_.sliders, so one index serves both.
    for (size_t i = 0; i < sliders_.size(); ++i) {
        if (const auto &value = page_.sliders[i].value)
            put(*sliders_[i], value());
    }
    if (page_.render)
        page_.render(view_);
}

void PageView::setShown(bool shown) const
{
    view_.setVisible(shown);
    for (const auto &slider : sliders_) {
        if (shown)
            slider->enable();
        else
            slider->disable();
    }
}

// Built anew at each call, since the entries of the switches carry the state found at that moment.
// A table kept for a second tap would set the same state again.
TapTable PageView::taps() const
{
    TapTable table = page_.taps;
    for (const PageSwitch &toggle : page_.switches) {
        if (toggle.takesTaps)
            table.push_back(tapOf(toggle, view_[toggle.control]));
    }
    return table;
}

// Where switches overlap, the first in the description wins. One with takesTaps off is found too,
// because a drag may still flip it. The result points into the description.
const PageSwitch *PageView::switchAt(QPointF point) const
{
    const auto found = std::ranges::find_if(page_.switches, [&](const PageSwitch &toggle) {
        const View control = view_[toggle.control];
        return control.isEnabled() && control.isHit(point);
    });
    return found == page_.switches.end() ? nullptr : &*found;
}

} // namespace pelorin
