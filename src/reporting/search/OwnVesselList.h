#pragma once

#include "reporting/search/SearchObject.h"
#include "ui/touch/TapEntry.h"

namespace pelorin {

class DialogView;
class SearchChannel;
class SearchList;
class VesselForm;
class VesselSearch;

/// The list in which the user looks for their boat among the yachts that the service knows. It leads to the
/// form of a new vessel, filled from a find or named after the typed text.
class OwnVesselList
{
public:
    struct Needs {
        DialogView &dialogs;
        SearchList &searchList;
        SearchChannel &channel;
        VesselSearch &search;
        VesselForm &form;
    };

    explicit OwnVesselList(const Needs &needs);
    Q_DISABLE_COPY_MOVE(OwnVesselList)

    /// Opens the list unless it is open, and shows the yachts of the last search. Empties the vessel form.
    void doSelectMyVessel();

private:
    void addListMyVessel();
    TapSteps pick(const SearchObject &yacht);

    Needs use_;
    /// In the order of the rows.
    SearchObjects yachts_;
    /// The field's text at the tap on the register button.
    QString typedName_;
};

} // namespace pelorin
