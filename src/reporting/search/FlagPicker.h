#pragma once

#include "dialogs/CountryRows.h"

namespace pelorin {

class SearchChannel;
class VesselForm;

/// The list in which the user chooses the flag country of the vessel form.
class FlagPicker
{
public:
    struct Needs {
        DialogView &dialogs;
        SearchList &searchList;
        SearchChannel &channel;
        VesselForm &form;
    };

    explicit FlagPicker(const Needs &needs);
    Q_DISABLE_COPY_MOVE(FlagPicker)

    /// Opens the list unless it is open, and shows the countries that match the search field.
    void doSelectMyCountry();

private:
    TapSteps choose(const Country &country);
    TapSteps leave();

    Needs use_;
    CountryRows rows_;
};

} // namespace pelorin
