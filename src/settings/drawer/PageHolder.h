#pragma once

#include "platform/Tween.h"
#include "settings/drawer/PageView.h"

#include <map>

namespace pelorin {

/// From where a page comes into view.
enum class PageEntry { FromLeft, FromRight, AtOnce };

/// The set of settings pages, of which one at most is shown, under its title.
class PageHolder
{
public:
    explicit PageHolder(const PageView::Needs &needs);

    void define(Page page);
    QStringList definedNames() const;
    /// The page with this shortcut, or null.
    const Page *pageFor(const QString &shortcut) const;

    /// The page that showed before goes at once.
    void show(const QString &name, PageEntry entry);
    void hideAllSettingsClips();
    /// Null while every page is hidden.
    const PageView *shown() const { return shown_; }
    /// Renders the pages of \a scope that have been made, and without a scope all of them.
    void render(const std::optional<QString> &scope) const;

private:
    const PageView &made(const Page &page);
    void slideIn(const View &view, PageEntry entry);

    PageView::Needs use_;
    std::map<QString, Page> pages_;
    std::map<QString, PageView> made_;
    const PageView *shown_ = nullptr;
    Tween slide_;
};

} // namespace pelorin
