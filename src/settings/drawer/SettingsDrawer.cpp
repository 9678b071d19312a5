/*
 * Runs the opening, closing, paging and saving of the settings drawer, leaving the edge to the
 * panel and the pages to their holder. isoptions_ changes when a slide is ordered, not when it
 * ends, so it runs ahead of what is seen. A drag goes through beginSwipe(), panel().follow() and
 * endSwipe(), and doHideLeft() does nothing until the last of them. A changed setting reaches the
 * pages and the store through putOptions().
 */
#include "settings/drawer/SettingsDrawer.h"

#include "core/DeviceMeasures.h"
#include "core/OptionStore.h"
#include "core/Performance.h"
#include "ui/screen/ScreenLayout.h"
#include "ui/screen/Stage.h"
#include "ui/screen/StatusIndicator.h"
#include "ui/touch/TapDispatcher.h"
#include "ui/touch/TouchRouter.h"
#include "ui/tovakit/utils/scroll/TouchScroll.h"

namespace pelorin {
namespace {

/// The words with which an open drawer opens again instead of closing. Some of them name no page, and
/// lead no further than the main page.
bool keepsOpen(const QString &shortcut)
{
    static const QStringList words{"show",   "map",    "ships",         "ports", "position",
                                   "winds",  "cruise", "notifications", "time",  "myfleet",
                                   "alerts", "layers", "density"};
    return words.contains(shortcut);
}

/// The share of a full slide's time that the rest of the way from \a edge takes.
double remainingShare(double edge)
{
    const double rest = 1 - edge / DrawerPanel::width;
    // At an edge of 210 out of 280 the rest is 0.25, which makes 125 ms of a 500 ms slide. With
    // more than half the way to go the slide takes its full time, and next to the end it still
    // takes a tenth, 50 ms.
    return rest > 0.5 ? 1 : std::max(rest, 0.1);
}

} // namespace

SettingsDrawer::SettingsDrawer(const Needs &needs)
    : use_(needs)
    , panel_({needs.surface, needs.frames, needs.measures, needs.router, needs.backdrop,
              needs.stage.drawerLayer})
    , pages_({needs.surface, needs.frames, panel_})
{
    // The first function ignores the point, so a tap beside an open drawer also counts for this
    // layer, and checkOptionsClicks() closes the drawer on it.
    use_.router.setLayer(TapLayer::Drawer, {[this](QPointF) { return isoptions_; },
                                            [this](QPointF point) { checkOptionsClicks(point); }});
}

void SettingsDrawer::fixOptionsAtInit()
{
    // A page is made, and rendered, when it is first shown.
    use_.store.saveOptions();
}

void SettingsDrawer::doOptions(const QString &shortcut)
{
    use_.measures.checkForFullscreen();
    const Page *page = pages_.pageFor(shortcut);
    // For an open drawer the word list decides, not the pages: a shortcut outside the list closes
    // it even if a page has that shortcut.
    if (isoptions_ && !keepsOpen(shortcut))
        return doHideLeft();
    open();
    // open() has already put up the main page, so a word without a page ends there.
    if (page)
        showPage(page->name);
}

void SettingsDrawer::open()
{
    pages_.show(mainPage, PageEntry::AtOnce);
    use_.indicator.showLoadingClip(Loading::Off);
    isoptions_ = true;
    isrefreshafteroptions = false;
    panel_.slideOpen(panel_.edge() == DrawerPanel::width ? 0ms : slideTime());
    panel_.showBackdrop();
    // A drawer that is already open keeps its scroller; a second one is not made over it.
    if (!panel_.leftmenuScroll())
        panel_.addleftmenutouchhandlers();
    use_.layout.fixUpButtons();
}

void SettingsDrawer::doHideLeft(Closing closing)
{
    if (isswipeoptions_)
        return;
    isoptions_ = false;
    isrefreshafteroptions = false;
    panel_.slideShut(closing == Closing::Fast ? 0ms : slideTime());
    // Clears the shown page at once, so shownPage() is null while the drawer is still sliding
    // shut.
    pages_.hideAllSettingsClips();
    use_.layout.fixUpButtons();
}

Millis SettingsDrawer::slideTime() const
{
    return use_.performance.isEconomy() ? 0ms : DrawerPanel::optionsswipetweenspeed;
}

QString SettingsDrawer::title() const
{
    return isoptions_ && shownPage() ? shownPage()->page().title : QString();
}

void SettingsDrawer::showPage(const QString &name, PageEntry entry)
{
    pages_.show(name, use_.performance.isEconomy() ? PageEntry::AtOnce : entry);
}

TapSteps SettingsDrawer::showPageLater(const QString &name, Millis delay)
{
    return after(delay, [this, name] { showPage(name); });
}

void SettingsDrawer::doOptionsBack()
{
    if (!shownPage())
        return;
    const Page &page = shownPage()->page();
    if (page.name == mainPage)
        doHideLeft();
    else if (page.parent)
        showPage(*page.parent, PageEntry::FromRight);
}

void SettingsDrawer::putOptions()
{
    // Hidden pages are drawn too, because showing a page that was made earlier does not render it
    // again.
    pages_.render(std::nullopt);
    use_.store.saveOptions();
}

void SettingsDrawer::putOptions(const QString &scope)
{
    pages_.render(scope);
    use_.store.saveOptions();
}

void SettingsDrawer::beginSwipe()
{
    isswipeoptions_ = true;
    // Closing has hidden the page, so a closed drawer needs one before the finger pulls it into
    // view. An open drawer keeps the page it has.
    if (!isoptions_)
        pages_.show(mainPage, PageEntry::AtOnce);
    if (TouchScroll *scroller = panel_.leftmenuScroll())
        scroller->setPauseAll(true);
    panel_.showBackdrop();
}

void SettingsDrawer::endSwipe(bool open)
{
    // Cleared first, or doHideLeft() would return at its guard and leave the drawer where the
    // finger let go.
    isswipeoptions_ = false;
    if (TouchScroll *scroller = panel_.leftmenuScroll())
        scroller->setPauseAll(false);
    if (open)
        settleOpen();
    else
        doHideLeft();
}

void SettingsDrawer::settleOpen()
{
    isoptions_ = true;
    const auto time = DrawerPanel::optionsswipetweenspeed * remainingShare(panel_.edge());
    // No scroller at the end of the slide means that the drawer was pulled open from closed, and
    // open() still has to make one. The word must be one that keeps an open drawer open:
    // isoptions_ is already true, so an empty word would close it again. A drawer that was open
    // before the drag has its scroller and stays on its page.
    panel_.slideOpen(std::chrono::round<Millis>(time), [this] {
        if (!panel_.leftmenuScroll())
            doOptions("show");
    });
}

void SettingsDrawer::checkOptionsClicks(QPointF point)
{
    if (!panel_.leftClip().isHit(point))
        return doHideLeft();
    const TapTable header{
        {"bOK", after(tapDelay, [this] { doHideLeft(); })},
        {"bHide", after(tapDelay, [this] { doOptionsBack(); })},
    };
    // The header is offered the tap first, and the page gets it when no header entry has taken it.
    // The page may be missing, hence the check before its taps are built.
    if (!use_.taps.dispatch(header, panel_.leftClip(), point) && shownPage())
        use_.taps.dispatch(shownPage()->taps(), shownPage()->view(), point);
}

} // namespace pelorin
