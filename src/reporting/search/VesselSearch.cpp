#include "reporting/search/VesselSearch.h"

#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "reporting/search/SearchChannel.h"
#include "reporting/search/SearchResults.h"
#include "services/analytics/Analytics.h"

namespace pelorin {

VesselSearch::VesselSearch(const Needs &needs)
    : use_(needs)
    , urlLoaderSearch_(needs.http)
{}

void VesselSearch::loadSearch(SearchKind kind, const QString &text)
{
    const QString scope = scopeOf(kind);
    const std::optional<int> rowLimit = rowLimitOf(kind);
    use_.channel.send(
        urlLoaderSearch_,
        {.term = text,
         .path =
             WebHost::myurladd + "/search_json" + (rowLimit ? '/' + QString::number(*rowLimit) : QString()),
         .parameters = scope.isEmpty() ? QString() : "&filter=" + scope,
         // Even an answer of no rows takes a few bytes.
         .answerLimit = rowLimit ? std::optional(std::max(*rowLimit, 1) * largestRow) : std::nullopt},
        [this, kind, rowLimit](const QJsonValue &answer) { completeSearchHandler1(answer, kind, rowLimit); });
}

QString VesselSearch::scopeOf(SearchKind kind) const
{
    return codeOf(kind == SearchKind::AutocompletePU ? SearchScope::AllShips : use_.channel.searchfilter);
}

std::optional<int> VesselSearch::rowLimitOf(SearchKind kind) const
{
    if (kind == SearchKind::Main)
        return std::nullopt;
    const int typeAheadLimit =
        use_.channel.searchfilter == SearchScope::AllShips ? maxvisiblesearch / 2 : maxvisiblesearch;
    return kind == SearchKind::AutocompletePU ? listRowLimit : typeAheadLimit;
}

void VesselSearch::completeSearchHandler1(const QJsonValue &answer, SearchKind kind,
                                          std::optional<int> rowLimit)
{
    const QJsonArray rows = answer.toArray();
    // Rows beyond those asked for are dropped unread: an answer may hold far more than any list shows.
    const qsizetype taken = std::clamp<qsizetype>(rowLimit.value_or(rows.size()), 0, rows.size());
    for (qsizetype i = 0; i < taken; ++i) {
        SearchObject found = fromSearchRow(rows[i], use_.channel.referencePosition());
        found.isautocomplete = kind != SearchKind::Main;
        use_.channel.searchObjectList.append(std::move(found));
    }
    if (kind == SearchKind::AutocompletePU)
        handToOpenList();
    else
        use_.analytics.sendRightListAnalytics(scopeOf(kind), int(rows.size()), "-");
}

void VesselSearch::handToOpenList()
{
    if (const Action redraw = lists_.value(use_.dialogs.pos())) {
        QList<SearchObject> &finds = use_.channel.searchObjectList;
        std::stable_partition(finds.begin(), finds.end(),
                              [](const SearchObject &found) { return found.searchtype == SearchType::Ship; });
        redraw();
    }
}

} // namespace pelorin
