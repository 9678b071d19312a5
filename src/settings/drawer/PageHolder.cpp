/*
 * Keeps the page descriptions by name, builds a view from one when it is first shown, and keeps
 * that view for later. show() hides the present page, brings in the new one under its title and
 * then runs its onShown. Views refer to their descriptions and shown_ points at a view, which
 * works because entries of a std::map keep their address when others are added.
 */
#include "settings/drawer/PageHolder.h"

#include "settings/drawer/DrawerPanel.h"

namespace pelorin {
namespace {

/// Just outside the drawer's window.
constexpr double entryDistance = 300;
constexpr Millis entryTime = 400ms;

} // namespace

PageHolder::PageHolder(const PageView::Needs &needs)
    : use_(needs)
    , slide_(needs.frames)
{}

void PageHolder::define(Page page)
{
    Q_ASSERT(!pages_.contains(page.name));
    const QString name = page.name;
    pages_.emplace(name, std::move(page));
}

QStringList PageHolder::definedNames() const
{
    QStringList names;
    for (const auto &[name, page] : pages_)
        names.append(name);
    return names;
}

const Page *PageHolder::pageFor(const QString &shortcut) const
{
    const auto found =
        std::ranges::find(pages_, shortcut, [](const auto &row) { return row.second.shortcut; });
    // Pages without a shortcut hold an empty one, so an empty word would otherwise match the first
    // of them.
    return shortcut.isEmpty() || found == pages_.end() ? nullptr : &found->second;
}

const PageView &PageHolder::made(const Page &page)
{
    return made_.try_emplace(page.name, use_, page).first->second;
}

void PageHolder::show(const QString &name, PageEntry entry)
{
    const auto found = pages_.find(name);
    // An unknown name leaves the present page up, since nothing has been hidden yet.
    if (found == pages_.end()) {
        qWarning("Cannot draw the page \"%s\": it is not defined", qPrintable(name));
        return;
    }
    const Page &page = found->second;
    hideAllSettingsClips();
    shown_ = &made(page);
    shown_->setShown(true);
    // Looked up each time: the drawer's header is made after the first frame.
    const View drawer = use_.panel.leftClip();
    drawer["oText"].setText(page.title);
    drawer["bOK"].setVisible(name != mainPage);
    // The pages share one scroller, so the new page would otherwise start at the scroll position
    // of the old one.
    use_.panel.updateAndPutOnTop();
    slideIn(shown_->view(), entry);
    if (page.onShown)
        page.onShown();
}

void PageHolder::slideIn(const View &view, PageEntry entry)
{
    if (entry == PageEntry::AtOnce)
        return view.setX(0);
    view.setX(entry == PageEntry::FromRight ? entryDistance : -entryDistance);
    slide_.start({.from = view.x(), .to = 0, .duration = entryTime}, [view](double x) { view.setX(x); });
}

void PageHolder::hideAllSettingsClips()
{
    // A slide still under way would go on moving the page that is being hidden.
    slide_.stop();
    if (const PageView *leaving = std::exchange(shown_, nullptr))
        leaving->setShown(false);
}

void PageHolder::render(const std::optional<QString> &scope) const
{
    // A page that has not been made is missing here; its constructor renders it in full later.
    for (const auto &[name, view] : made_) {
        if (!scope || view.page().scopes.contains(*scope))
            view.render();
    }
}

} // namespace pelorin
