#pragma once

#include "settings/drawer/Page.h"

#include <memory>

namespace pelorin {

class DrawerPanel;

/// A page that has been made: its artwork and its slider widgets.
class PageView
{
public:
    struct Needs {
        Surface &surface;
        FrameClock &frames;
        DrawerPanel &panel;
    };

    /// The page starts rendered and hidden. \a page must outlive it.
    PageView(const Needs &needs, const Page &page);

    const Page &page() const { return page_; }
    const View &view() const { return view_; }

    void render() const;
    void setShown(bool shown) const;
    /// The page's own tap entries, and then those of its switches.
    TapTable taps() const;
    /// The enabled switch at \a point, or null.
    const PageSwitch *switchAt(QPointF point) const;

private:
    void addSlider(const PageSlider &description);

    Needs use_;
    const Page &page_;
    View view_;
    /// In the order of the page's descriptions.
    std::vector<std::unique_ptr<Slider>> sliders_;
};

} // namespace pelorin
