#pragma once

#include "platform/View.h"

#include <QList>

namespace pelorin {

class DialogView;
class Surface;

/// The list of the user's fleets, which the app offers but no screen opens. The fleets have no rows of
/// their own here: the dialog shows its list window empty, and over it the menu of what can be done to
/// a fleet.
class FleetLists
{
public:
    /// One action of the menu, and the row that shows it.
    struct SubmenuEntry {
        QString title;
        QString value;
        View row;
    };

    FleetLists(Surface &surface, DialogView &dialogs);

    /// Gives the open list of fleets a new scroller; any other dialog is left as it is.
    void placeMyFleet2();
    /// Lays out the menu of the open dialog afresh, with every action.
    void makeFleetSubmenu();
    /// Appends a row to the menu, below those that it has.
    void addFleetsSubmenuObject(const QString &title, const QString &value);

    /// In the order of the rows.
    QList<SubmenuEntry> fleetsSubmenuList;

private:
    View menu() const;

    Surface &surface_;
    DialogView &dialogs_;
};

} // namespace pelorin
