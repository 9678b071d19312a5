/*
 * Sends a text to the service's global search and turns the answer into finds in the channel's
 * list. The table of filters drives both the type ids in the request and the rows of the picker,
 * so a new filter needs only a new entry there. The channel empties its list before it hands over
 * an answer, and completeSearchHandlerNew() then only appends. Account rights are asked for anew
 * at each use.
 */
#include "reporting/search/GlobalSearch.h"

#include "reporting/search/SearchChannel.h"
#include "reporting/search/SearchResults.h"
#include "services/analytics/Analytics.h"
#include "ui/entry/OptionPicker.h"

#include <array>

namespace pelorin {
namespace {

struct Filter {
    QLatin1String name;
    // Type ids joined by commas, put into the request as they stand.
    QLatin1String types;
    /// For a filter over the user's own things. While that holds, `everything` takes them in too.
    bool GlobalSearch::Account::*needs = nullptr;
};

using namespace Qt::StringLiterals;

// Type 4 is in no other filter, so a narrower choice never finds it.
constexpr Filter everything{"Everything"_L1, "1,3,7,2,12,6,10,4"_L1};
constexpr std::array filters{
    everything,
    Filter{"Vessels"_L1, "1,3,7"_L1},
    Filter{"Ports"_L1, "2,12"_L1},
    Filter{"Stations"_L1, "6"_L1},
    Filter{"Lighthouses"_L1, "10"_L1},
    Filter{"IMO"_L1, "3"_L1},
    Filter{"MMSI"_L1, "7"_L1},
    Filter{"My Fleets"_L1, "15"_L1, &GlobalSearch::Account::islogin},
    Filter{"My Notes"_L1, "14"_L1, &GlobalSearch::Account::service_vessel_notes},
};

} // namespace

GlobalSearch::GlobalSearch(const Needs &needs)
    : searchFilter(everything.name)
    , use_(needs)
    , urlLoaderSearchNew_(needs.http)
{}

void GlobalSearch::loadSearchNew(const QString &text)
{
    const QString types = getSearchFiltersTypesString();
    const SearchChannel::Query query{.term = text,
                                     .path = "/en/global_search/search",
                                     .parameters = types.isEmpty() ? QString() : "&types=" + types};
    // A refused term leaves tmpSearchTerm_ at the last accepted one, which is the term that the
    // analytics report.
    if (use_.channel.send(urlLoaderSearchNew_, query,
                          [this](const QJsonValue &answer) { completeSearchHandlerNew(answer); }))
        tmpSearchTerm_ = text;
}

QString GlobalSearch::getSearchFiltersTypesString() const
{
    QStringList types;
    for (const Filter &filter : filters) {
        // For "Everything", a user who is logged in but has no notes gets "1,3,7,2,12,6,10,4" and
        // then "15".
        const bool isTakenIn = searchFilter == everything.name && filter.needs && account().*filter.needs;
        if (searchFilter == filter.name || isTakenIn)
            types.append(filter.types);
    }
    return types.join(u',');
}

void GlobalSearch::startSearchFilters()
{
    PickerList list{.type = "searchFilters", .title = "Search Filters", .current = searchFilter};
    for (const Filter &filter : filters) {
        if (!filter.needs || account().*filter.needs)
            list.rows.append({filter.name, filter.name});
    }
    use_.picker.setScrollListValue(std::move(list));
}

void GlobalSearch::completeSearchHandlerNew(const QJsonValue &answer)
{
    // Null is left out here: the channel has already reported an unreadable body, and an empty one
    // simply means no finds.
    if (!answer.isNull() && !answer["results"].isArray())
        use_.channel.loaderIOErrorHandlerSearch();

    const QJsonArray results = answer["results"].toArray();
    const QString scope = codeOf(use_.channel.searchfilter);
    // Counts the rows as they came, before those of an unknown kind are dropped below.
    use_.analytics.sendRightListAnalytics("new_call_" + (scope.isEmpty() ? "eveything" : scope),
                                          int(results.size()), tmpSearchTerm_);
    for (const QJsonValue result : results) {
        if (auto found = fromGlobalResult(result, use_.channel.referencePosition()))
            use_.channel.searchObjectList.append(std::move(*found));
    }
}

} // namespace pelorin
