#pragma once

#include "platform/Clock.h"

#include <QObject>

#include <memory>

namespace pelorin {

class DialogView;
class HttpClient;
class MyVessels;
class ReportingState;
class VesselForm;
class WebHost;
class WebSession;

/// Has the service assign an MMSI to the boat in the vessel form, and saves the boat under it.
class BoatRegistration : public QObject
{
public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        const WebHost &host;
        DialogView &dialogs;
        WebSession &session;
        ReportingState &state;
        MyVessels &vessels;
        VesselForm &form;
    };

    explicit BoatRegistration(const Needs &needs);

    /// Shows the waiting dialog and checks the session.
    void sendRegisterVessel();
    /// Follows that check, or the login that it led to.
    void sendRegisterVesselAfterCheck();

private:
    struct Application;

    void defineDialogs();
    void takeForm();
    void hideRegisteringScreen();
    void completeSendRegisterVessel(Application &application, const QByteArray &answer);
    void couldNotRegisterMMSI();

    Needs use_;
    /// The latest one. Each request shares the one that it was sent for.
    std::shared_ptr<Application> application_;
};

} // namespace pelorin
