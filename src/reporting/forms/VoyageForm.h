#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class DialogView;
class EtaEditor;
class FormEditors;
class MyVessels;
class OptionStore;
class ReportingState;
class SetUpWizard;

/// The form for the voyage's destination, time of arrival, status and draught, from which reporting starts.
/// It edits the stored voyage itself.
class VoyageForm : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        OptionStore &store;
        DialogView &dialogs;
        ReportingState &state;
        MyVessels &vessels;
        FormEditors &editors;
        EtaEditor &etaEditor;
        SetUpWizard &wizard;
    };

    explicit VoyageForm(const Needs &needs);

    void doVoyageDetails();
    /// Opens the form without a fade.
    void doBackToMyVoyage();
    /// The draught as a list in place of the spinner. No control leads to it.
    void doDraughtScrollList();

signals:
    void startRequested();

private:
    void defineForm();
    void defineEditors();
    Action backToForm();

    void putMyVoyage();
    void putVessel();
    void putButtons();
    void catchUpPastEta();
    void doVeskETAAddHour(int hours);
    void doVesselStatusScrollList();

    Needs use_;
};

} // namespace pelorin
