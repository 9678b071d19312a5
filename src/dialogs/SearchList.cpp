/*
 * Shares one search field among several dialogs and polls its text while a dialog with a
 * type-ahead is open. Focus, or the keyboard appearing over the focused field, restarts the
 * polling. Each poll compares the text with that of the poll before and acts when the two agree
 * and the text has not been acted on yet. The timer carries the id of its dialog, so polling ends
 * by itself once another dialog, or none, is open.
 */
#include "dialogs/SearchList.h"

#include "dialogs/DialogView.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace pelorin {

SearchList::SearchList(Surface &surface, Clock &clock, DialogView &dialogs)
    : stLongList(surface, clock, {.name = "stLongList"})
    , dialogs_(dialogs)
    , searchTypeTimeoutPU_(clock)
{
    connect(&stLongList, &TextField::focusedIn, this, &SearchList::restartPolling);
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
        if (QGuiApplication::inputMethod()->isVisible() && stLongList.hasFocus() && restartPolling())
            dialogs_["longListUp.iconClip"].hide();
    });
}

void SearchList::define(Dialog dialog, TypeAhead typeAhead)
{
    // A type-ahead without a refresh is not entered, and restartPolling() takes the missing entry
    // to mean that the list is not polled. The id has to be read before the dialog is moved away
    // below.
    if (typeAhead.refresh)
        typeAheads_.emplace(dialog.id, std::move(typeAhead));
    dialog.fields.push_back({.field = &stLongList, .anchor = "longListUp.longlist"});
    dialogs_.define(std::move(dialog));
}

void SearchList::rowsChanged()
{
    dialogs_["noAssetsClip"].setVisible(dialogs_.list().listList().isEmpty());
}

bool SearchList::restartPolling()
{
    // With the last text forgotten, a typed text needs two equal polls: one that rests from the
    // start is noted after 1000 ms and acted on after 1500 ms.
    searchTypeTimeoutPU_.stop();
    lastSearchTypeTimeoutString_.clear();
    if (typeAheads_.contains(dialogs_.pos()))
        searchTypeTimeoutPU_.start(firstPoll, [this, id = dialogs_.pos()] { poll(id); });
    return searchTypeTimeoutPU_.isActive();
}

void SearchList::poll(const QString &id)
{
    if (!dialogs_.isOpen(id))
        return;
    searchTypeTimeoutPU_.start(pollPeriod, [this, id] { poll(id); });
    const QString text = stLongList.text();
    // The exchange notes the new text whatever the outcome. Polls that see "ha", "har", "har" act
    // on the third.
    if (std::exchange(lastSearchTypeTimeoutString_, text) == text && text != searchTypeTimeoutString_)
        actOn(text, typeAheads_[id]);
    showSearchIcon();
}

void SearchList::actOn(const QString &text, const TypeAhead &typeAhead)
{
    if (text.size() >= typeAhead.minimumLength) {
        // Remembered before the refresh, so later polls of the same text do not fill the list
        // again.
        searchTypeTimeoutString_ = text;
        typeAhead.refresh();
    } else if (!std::exchange(searchTypeTimeoutString_, {}).isEmpty()) {
        // Reached once per search: the exchange has emptied the remembered text, so further short
        // texts change nothing.
        dialogs_.list().removeList();
    }
}

void SearchList::showSearchIcon()
{
    const View icon = dialogs_["longListUp.iconClip"];
    icon.setVisible(stLongList.text().isEmpty());
    icon.setSegment(dialogs_.list().listList().isEmpty() ? QStringLiteral("empty")
                                                         : QStringLiteral("search"));
}

} // namespace pelorin
