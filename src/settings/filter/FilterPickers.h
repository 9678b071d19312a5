#pragma once

#include "dialogs/CountryRows.h"
#include "reporting/search/SearchObject.h"

#include <QObject>

namespace pelorin {

class OptionPicker;
class VesselSearch;
struct AdvancedFilter;
struct FilterChoice;

/// The lists from which the filter's flag, status, departure and destination are picked.
///
/// The two port lists start no search: they offer the ports among the finds of the last one.
class FilterPickers : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        DialogView &dialogs;
        SearchList &searchList;
        OptionPicker &picker;
        VesselSearch &search;
        SearchObjects &searchObjectList;
        AdvancedFilter &AF;
    };

    explicit FilterPickers(const Needs &needs);

    /// Each opens its list, or fills it again when it is open.
    void doSelectMyCountryOptions();
    void showDepartureOptions();
    void showDestinationOptions();
    /// The list is only there to be read: a pick closes it and changes nothing.
    void showStatusList();

signals:
    void optionsChanged();

private:
    void defineFlagPicker();
    void definePortPicker(const QString &id, const FilterChoice &choice);
    void showPorts(const QString &id);
    void addPortRow(const SearchObject &port);
    void open(const QString &id);
    void forgetSearch();
    TapSteps saveAndClose(Millis closeDelay);

    Needs use_;
    CountryRows countries_;
    /// Those of the open port list, in the order of its rows. The shared finds may change under it.
    SearchObjects ports_;
};

} // namespace pelorin
