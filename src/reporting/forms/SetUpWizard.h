#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class Connectivity;
class DialogView;
class LoginDialog;
class MyVessels;
class OptionPicker;
class ReportingState;
class StoredLogin;
class VesselList;
class WebSession;

/// Leads through the three things that reporting needs: a signed-in user, a vessel and a destination.
/// While it is active, closing any dialog brings it back.
class SetUpWizard : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        const StoredLogin &login;
        const OptionPicker &picker;
        DialogView &dialogs;
        const Connectivity &connectivity;
        WebSession &session;
        LoginDialog &loginDialog;
        const ReportingState &state;
        const MyVessels &vessels;
        VesselList &vesselList;
    };

    explicit SetUpWizard(const Needs &needs);

    // Each is true while its step is still to do.
    bool checkVeskWizard1() const;
    bool checkVeskWizard2() const;
    bool checkVeskWizard3() const;
    bool checkVeskWizard() const { return openSteps() > 0; }

    bool isveskwizard() const { return isveskwizard_; }
    /// The wizard no longer comes back when a dialog closes.
    void end() { isveskwizard_ = false; }

    /// Opens the wizard a moment after start-up, unless all steps are done.
    void offerAtStartUp();
    /// Opens or redraws the wizard; with all steps done it closes the open dialog instead. Does nothing
    /// while the service is out of reach.
    void doVeskSetup();
    /// Redraws the wizard if it is the open dialog.
    void refresh();
    /// Takes the place of a dialog that is about to close, if it is due to, and says whether it did.
    bool comeBack();
    /// Offers a new voyage and the past ones, unless reporting is under way.
    void openStartCruising();

signals:
    void voyageFormRequested();
    void pastVoyagesRequested();

private:
    void defineWizard();
    void defineStartCruising();
    int openSteps() const;
    void putSteps();
    TapSteps request(void (SetUpWizard::*signal)());

    Needs use_;
    bool isveskwizard_ = false;
};

} // namespace pelorin
