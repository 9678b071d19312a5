#pragma once

#include "settings/drawer/DrawerPanel.h"
#include "settings/drawer/PageHolder.h"

namespace pelorin {

class OptionStore;
class Performance;
class ScreenLayout;
class StatusIndicator;
class TapDispatcher;
struct Stage;

/// The drawer at the left edge in which every settings page is shown, one at a time. It knows no feature.
class SettingsDrawer : public QObject
{
public:
    enum class Closing { Slide, Fast };

    struct Needs {
        Surface &surface;
        FrameClock &frames;
        OptionStore &store;
        DeviceMeasures &measures;
        const Performance &performance;
        const Stage &stage;
        ScreenLayout &layout;
        StatusIndicator &indicator;
        DrawerBackdrop &backdrop;
        TouchRouter &router;
        TapDispatcher &taps;
    };

    explicit SettingsDrawer(const Needs &needs);

    void define(Page page) { pages_.define(std::move(page)); }
    QStringList definedNames() const { return pages_.definedNames(); }
    /// Makes the pages that exist from start-up, and saves.
    void fixOptionsAtInit();

    /// Opens the drawer on the main page, or on the page with this shortcut; "show" only opens it.
    /// An open drawer closes instead, unless the word is one of the drawer's own (a page's or "show").
    void doOptions(const QString &shortcut = {});
    /// Dropped while a finger drags the drawer.
    void doHideLeft(Closing closing = Closing::Slide);
    /// Open, or on its way there.
    bool isoptions() const { return isoptions_; }
    /// Empty while the drawer is closed.
    QString title() const;

    /// Shows a page in place of the present one. It does not open the drawer.
    void showPage(const QString &name, PageEntry entry = PageEntry::FromLeft);
    /// The steps of a control that only leads to a page.
    TapSteps showPageLater(const QString &name, Millis delay = tapDelay);
    void doOptionsBack();
    /// Null while the drawer is closed.
    const PageView *shownPage() const { return pages_.shown(); }
    /// Takes the page back to its top.
    void restartLeftScroll() { panel_.updateAndPutOnTop(); }

    /// Makes a change of the settings visible and durable: renders every page, and saves.
    void putOptions();
    /// Renders only the pages that name \a scope.
    void putOptions(const QString &scope);

    /// A finger takes hold of the drawer, lets it follow through panel(), and lets go.
    void beginSwipe();
    void endSwipe(bool open);
    bool isswipeoptions() const { return isswipeoptions_; }
    DrawerPanel &panel() { return panel_; }

    /// A setting that the map would have to follow has changed since the drawer opened.
    bool isrefreshafteroptions = false;

private:
    void open();
    void settleOpen();
    Millis slideTime() const;
    void checkOptionsClicks(QPointF point);

    Needs use_;
    DrawerPanel panel_;
    PageHolder pages_;
    bool isoptions_ = false;
    bool isswipeoptions_ = false;
};

} // namespace pelorin
