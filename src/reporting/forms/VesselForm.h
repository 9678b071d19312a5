#pragma once

#include "reporting/records/VesselRecord.h"
#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class DialogView;
class FormEditors;
class MyVessels;
class OptionPicker;
class OptionStore;
class ReportingState;
class SearchList;
class SetUpWizard;
class VesselList;
struct VesselType;

/// The form that describes one vessel. It edits a copy, which saving writes over the selected vessel, or
/// appends to the list while none is selected.
class VesselForm : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        OptionStore &store;
        const OptionPicker &picker;
        DialogView &dialogs;
        SearchList &searchList;
        ReportingState &state;
        MyVessels &vessels;
        FormEditors &editors;
        VesselList &list;
        const SetUpWizard &wizard;
    };

    explicit VesselForm(const Needs &needs);

    /// What the form shows and edits.
    VesselRecord myVessel;

    /// Opens the form for a new vessel.
    void doVesselDetails(const QString &name = {});
    /// Opens the form for the selected vessel, if there is one.
    void doEditVessel();
    /// Opens the form as it stands, without a fade.
    void doBackToMyVessel();
    void resetMyVessel() { myVessel = {}; }
    /// Makes the form that of a new vessel. The selection returns if the form is closed unsaved.
    void setSelectionAside();
    /// Saves the form into the list, and makes a static report due.
    void doSetVeskVessel();

    bool myVesselHasChanged() const { return myVessel != myVesselOLD_; }
    /// The form, one of its editors or the deletion question is up, so a change of the selection would
    /// redirect it to another vessel.
    bool isBeingEdited() const;
    /// The steps that follow a saved vessel: the list, or back to the wizard while it is active.
    TapTable leaveSaved(const QString &button, const TapSteps &first = {});

    // No control leads to these two.
    void doVeskIMO();
    void doVesselsTypeScrollList();

signals:
    /// The country picker is to open. Its field is empty.
    void countryRequested();

private:
    void defineForm();
    TapTable leavingTaps();
    TapTable editingTaps();
    void defineEditors();
    void defineDiscardQuestion();
    Action backToForm();

    void open(const VesselRecord &snapshot);
    void putMyVessel();
    void putType();
    void doSetVesselType(const VesselType &type);
    void doVesselTypeScrollList();
    void doVeskRole();
    void restoreSelection();

    Needs use_;
    VesselRecord myVesselOLD_;
    int myVesselSelectedOLD_ = 0;
};

} // namespace pelorin
