#pragma once

#include "platform/Http.h"

namespace pelorin {

class Analytics;
class OptionPicker;
class SearchChannel;

/// The client of the service's search over everything it knows: vessels, ports, stations, lighthouses, and
/// the user's notes and fleets. The finds wait in the channel's list.
class GlobalSearch
{
public:
    struct Needs {
        HttpClient &http;
        SearchChannel &channel;
        OptionPicker &picker;
        Analytics &analytics;
    };

    /// What the user has of their own to search in.
    struct Account {
        bool islogin = false;
        bool service_vessel_notes = false;
    };

    explicit GlobalSearch(const Needs &needs);

    /// Drops the search that is still under way.
    void loadSearchNew(const QString &text);
    /// The kinds that `searchFilter` asks for; empty for an unknown filter.
    QString getSearchFiltersTypesString() const;
    /// Shows the filters that the user may use. A choice there changes nothing.
    void startSearchFilters();

    std::function<Account()> account = [] { return Account(); };
    /// A filter's name, as the picker shows it.
    QString searchFilter;

private:
    void completeSearchHandlerNew(const QJsonValue &answer);

    Needs use_;
    HttpLoader urlLoaderSearchNew_;
    QString tmpSearchTerm_;
};

} // namespace pelorin
