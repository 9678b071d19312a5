/*
 * Polls the search field while a search screen is open and starts a global search once the text
 * has stopped changing. onSearchKeyActivate() starts the poll, which then renews itself until it
 * finds `issearch` false. A text is searched when two polls in a row read the same.
 */
#include "reporting/search/MainSearch.h"

#include "dialogs/SearchList.h"
#include "reporting/search/GlobalSearch.h"

namespace pelorin {
namespace {

constexpr int longestText = 50;
constexpr Millis deactivationDelay = 500ms;

} // namespace

MainSearch::MainSearch(const Needs &needs)
    : stSearch(needs.surface, needs.clock,
               {.name = "stSearch",
                .returnKey = TextField::ReturnKey::Search,
                .maxLength = longestText,
                .keepsFocusWithText = true})
    , use_(needs)
    , poll_(needs.clock)
{}

void MainSearch::onSearchKeyActivate()
{
    if (!issearch)
        use_.channel.searchfilter = lasttextsearchfilter;
    issearchactive = true;
    // Forgets the last reading, so a text already in the field must be read twice before it counts
    // as at rest.
    polledText_.clear();
    poll_.start(SearchList::firstPoll, [this] { loadSearchTimeout(); });
}

void MainSearch::onSearchKeyDeactivate()
{
    use_.clock.after(deactivationDelay, this, [this] { issearchactive = false; });
}

void MainSearch::loadSearchTimeout()
{
    if (!issearch)
        return;
    // Renewed before the checks, since an early return below would otherwise end the polling.
    poll_.start(SearchList::pollPeriod, [this] { loadSearchTimeout(); });
    const QString text = stSearch.text();
    const bool isAtRest = std::exchange(polledText_, text) == text;
    if (!isAtRest || text == searchedText_ || text.size() < SearchChannel::shortestTerm)
        return;
    // Keeps later polls from sending the same text again.
    searchedText_ = text;
    if (use_.channel.searchfilter == SearchScope::None)
        use_.channel.searchfilter = lasttextsearchfilter;
    use_.globalSearch.loadSearchNew(text);
}

} // namespace pelorin
