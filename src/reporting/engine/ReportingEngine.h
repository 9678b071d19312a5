#pragma once

#include "ui/touch/TapEntry.h"

#include <QObject>

namespace pelorin {

class DialogView;
class KeepAwake;
class LocationFeed;
class MyVessels;
class MyVoyages;
class Notifier;
class OptionStore;
class PermissionFlows;
class ReportingState;
class ScreenLayout;
class Theme;
class WebSession;

/// Starts and stops reporting. The road to a start leads through the location permission, the question
/// about the background, and the session check; each start records a new voyage.
class ReportingEngine : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        OptionStore &store;
        ScreenLayout &layout;
        Theme &theme;
        DialogView &dialogs;
        PermissionFlows &permissions;
        WebSession &session;
        ReportingState &state;
        const MyVessels &vessels;
        MyVoyages &voyages;
        LocationFeed &feed;
        KeepAwake &keepAwake;
        Notifier &notifier;
    };

    explicit ReportingEngine(const Needs &needs);

    void checkAndStartVesk();
    void askForLocation();
    void askForLocationBackground();
    /// The road's last leg: the session check.
    void startVesk();
    /// Starts without a dialog, signing in with the stored credentials if need be.
    void startVeskSilent();
    void startVeskAfterCheck();
    void stopVesk();
    void showNoGps();

    /// Asks for the voyage form while reporting is off, and is showStoppedVesk() while it is on.
    void toggleVesk();
    /// Stops, drops a voyage of fewer than two points, and says what became of it.
    void showStoppedVesk();
    /// Takes the last voyage up again.
    void restoreVesk();

signals:
    /// Reporting is on; the settings drawer has to give way.
    void started();
    void voyageFormRequested();

private:
    void beginVoyage();
    void beginTracking();

    // ReportingDialogs.cpp
    void definePermissionDialogs();
    void defineStartDialogs();
    void defineStopDialogs();
    void doDontShowSendingWarning(bool dontShow);

    Needs use_;
    bool isDontShowSendingWarning_ = false;
};

} // namespace pelorin
