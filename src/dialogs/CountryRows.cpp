/*
 * Fills the open search list with the countries that match its field, and keeps the matches in the
 * order of the rows, so that the index of a tapped row leads back to its country.
 */
#include "dialogs/CountryRows.h"

#include "dialogs/DialogView.h"
#include "dialogs/SearchList.h"

namespace pelorin {

CountryRows::CountryRows(DialogView &dialogs, SearchList &searchList, UsaAlias alias)
    : dialogs_(dialogs)
    , searchList_(searchList)
    , alias_(alias)
{}

void CountryRows::refresh()
{
    myCountryListSelected_ = searchCountries(searchList_.stLongList.text(), alias_);
    RowList &list = dialogs_.list();
    list.removeList();
    for (const auto &[code, name] : std::as_const(myCountryListSelected_))
        putFlag(list.add("kit/SearchRow", {{"text", nameWithCountryCode(name, code)}}), code.toString());
    searchList_.rowsChanged();
}

TapEntry CountryRows::tapEntry(std::function<TapSteps(const Country &)> choose) const
{
    // The entry holds `this`, so this object must outlive the tap table. The index is not checked
    // and must belong to the last refresh().
    return {.control = RowList::container, .row = [this, choose = std::move(choose)](int index) {
                return choose(myCountryListSelected_[index]);
            }};
}

QString nameWithCountryCode(QStringView name, QStringView code)
{
    return QStringLiteral("%1 [%2]").arg(name, code);
}

} // namespace pelorin
