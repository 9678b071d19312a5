#pragma once

#include <QObject>
#include <QVariantMap>

#include <functional>

namespace qx {
struct Globals;
}

namespace pelorin {

class Analytics;
class Clock;
class KnownPositions;
class WebHost;
struct CarriedOptions;

/// Frames the app's time in front as analytics sessions: each opens with the position and a snapshot of
/// the settings, and closes with a summary of the usage. Reporting holds a session open.
class UsageAnalytics : public QObject
{
public:
    struct Needs {
        Clock &clock;
        Analytics &analytics;
        const CarriedOptions &carried;
        const KnownPositions &positions;
        WebHost &host;
        qx::Globals &global;
    };

    struct Reporting {
        bool isvesksending = false;
        double gpsaccuracy = 0;
    };

    /// Gives the present values of some settings, each under the name of its field.
    using SettingsSource = std::function<QVariantMap()>;

    explicit UsageAnalytics(const Needs &needs);

    void onActivate();
    void onDeactivate();

    /// Sends the usage counters if a map was used, and resets them in any case.
    void sendAppUsageAnalytics();
    /// A setting that no source gives is left out of its event.
    void sendOptionsAnalytics();
    void addSettingsSource(SettingsSource source) { sources_.append(std::move(source)); }

    std::function<Reporting()> reporting = [] { return Reporting(); };

    QStringList shipsViewedListForAnalytics;
    QList<double> distancesListForAnalytics;
    QList<double> FPSlistForAnalytics;

private:
    void openSession();
    void sendUsageSummary();
    QVariantMap settings() const;

    Needs use_;
    QList<SettingsSource> sources_;
};

} // namespace pelorin
