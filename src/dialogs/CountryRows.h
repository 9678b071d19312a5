#pragma once

#include "core/reference/Countries.h"
#include "ui/touch/TapEntry.h"

namespace pelorin {

class DialogView;
class SearchList;

/// The rows of a search list of countries: those that match the search field, each with its flag.
class CountryRows
{
public:
    CountryRows(DialogView &dialogs, SearchList &searchList, UsaAlias alias);

    /// Replaces the rows of the open list.
    void refresh();
    /// The rows' entry for the dialog's tap table.
    TapEntry tapEntry(std::function<TapSteps(const Country &)> choose) const;

    /// In the order of the rows.
    const QList<Country> &myCountryListSelected() const { return myCountryListSelected_; }

private:
    DialogView &dialogs_;
    SearchList &searchList_;
    UsaAlias alias_;
    QList<Country> myCountryListSelected_;
};

/// "France [FR]".
QString nameWithCountryCode(QStringView name, QStringView code);

} // namespace pelorin
