#pragma once

#include "platform/Http.h"

#include <QHash>

namespace pelorin {

class Analytics;
class DialogView;
class SearchChannel;

enum class SearchKind {
    /// For a list dialog.
    AutocompletePU,
    /// For the main search's type-ahead.
    Autocomplete,
    Main,
};

/// The client of the service's search for vessels and ports by name.
class VesselSearch
{
public:
    struct Needs {
        HttpClient &http;
        SearchChannel &channel;
        const DialogView &dialogs;
        Analytics &analytics;
    };

    /// The rows that a list dialog asks for, and the most that it shows.
    static constexpr int listRowLimit = 20;
    /// A row of an answer takes a few hundred bytes. An answer longer than this for each row asked for, or
    /// for one row when none is, answers nothing that was asked, and reading it would cost many times its
    /// size.
    static constexpr qint64 largestRow = 64 * 1024;

    explicit VesselSearch(const Needs &needs);

    /// When a list dialog's answer arrives while the dialog \a id is open, the finds are sorted, ships
    /// first, and \a redraw runs.
    void serve(const QString &id, Action redraw) { lists_.emplace(id, std::move(redraw)); }
    /// Drops the search that is still under way.
    void loadSearch(SearchKind kind, const QString &text);

    /// The row limit of the main search's type-ahead.
    int maxvisiblesearch = 0;

private:
    QString scopeOf(SearchKind kind) const;
    /// No value for a search that asks for every row.
    std::optional<int> rowLimitOf(SearchKind kind) const;
    /// Takes no more than the \a rowLimit rows that the request asked for.
    void completeSearchHandler1(const QJsonValue &answer, SearchKind kind, std::optional<int> rowLimit);
    void handToOpenList();

    Needs use_;
    HttpLoader urlLoaderSearch_;
    QHash<QString, Action> lists_;
};

} // namespace pelorin
