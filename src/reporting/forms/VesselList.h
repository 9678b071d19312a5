#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class DialogView;
class MyVessels;
class SearchList;

/// The dialog in which the user selects one of their vessels, or deletes it.
class VesselList : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        DialogView &dialogs;
        SearchList &searchList;
        MyVessels &vessels;
    };

    explicit VesselList(const Needs &needs);

    /// Opens the list, a moment from now.
    void showMyVessels();
    /// Redraws the list if it is the open dialog.
    void refresh();
    /// The steps of a button that leads to the list.
    TapSteps showLater();
    /// The steps of a button that leads to the search for a new vessel.
    TapSteps searchLater();

    // Both do nothing without a selection.
    void doAskDeleteVessel();
    void doDeleteVessel();

signals:
    void editRequested();
    /// The own-vessel search list is to open. Its field is empty.
    void searchRequested();

private:
    void defineList();
    void defineDeletion();
    void addListMyVessels();
    TapSteps selectRow(int index);
    void showSelection();

    Needs use_;
};

} // namespace pelorin
