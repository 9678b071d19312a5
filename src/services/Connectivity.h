#pragma once

#include "platform/ReachabilityMonitor.h"

namespace pelorin {

class Analytics;
class DialogView;
class NetworkMonitor;
class StatusIndicator;
class WebHost;
struct BuildSettings;

/// Finds out whether the service, or at least the internet, can be reached, and tells the user when not.
class Connectivity : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        NetworkMonitor &network;
        const BuildSettings &settings;
        const WebHost &host;
        StatusIndicator &indicator;
        DialogView &dialogs;
        Analytics &analytics;
    };

    explicit Connectivity(const Needs &needs);

    /// While this says yes, a lost connection opens no dialog.
    std::function<bool()> isReporting = [] { return false; };

    /// Checks now, and at every change of the network from now on.
    void start();
    /// Starts a check in place of the running one.
    void onNetworkChange();

    /// The service or the reference host has answered. Taken for granted until the first result.
    bool isinternet() const { return reach_ != Reach::Nothing; }
    /// The service itself has answered.
    bool isinternetQX() const { return reach_ == Reach::Service; }

signals:
    /// The device was found online or offline: whatever shows that is due for a refill.
    void checked();

private:
    enum class Reach { Nothing, Internet, Service };

    void netConnectivityQX(bool available);
    void netConnectivity(bool available);
    void goOnline();
    void goWithoutService();
    void goOffline();

    Needs use_;
    ReachabilityMonitor internetMonitor_;
    Reach reach_ = Reach::Internet;
};

} // namespace pelorin
