#pragma once

#include "platform/Clock.h"
#include "services/analytics/LiveAnalytics.h"
#include "services/analytics/SessionAnalytics.h"

#include <QSize>

namespace pelorin {

struct CarriedOptions;

/// The catalogue of the events that features report. A sender never fails and never waits, whether or not
/// a service is there to take its event.
class Analytics : public QObject
{
public:
    struct Needs {
        Clock &clock;
        const CarriedOptions &carried;
        ScreenLog &log;
        LiveAnalyticsService &liveService;
        DynamicLinks &links;
        SessionAnalyticsService &sessionService;
        QString applicationKey;
    };

    struct LoginData {
        QString loginuserid;
        QString plan;
        bool isARlogin = false;
        QString loginautoalerts;
        bool isLogoutRemember = false;
    };

    struct Entitlements {
        bool service_nautical = false;
        bool service_voyage_forecasts = false;
        bool service_weather_extended = false;
        bool service_density = false;
        bool service_enthusiast = false;
    };

    struct Display {
        QSize surface;
        QString stageDisplayState;
        QString stageOrientation;
        int addstatusbar = 0;
        int reloadMapCount = 0;
    };

    explicit Analytics(const Needs &needs);

    // Account
    /// "login", "login failed", "login error", "logout", "logout error" or "reset password error".
    void sendLoginAnalytics(const QString &action);
    /// "email", or the name of the social provider.
    void sendLoginProviderAnalytics(const QString &provider);
    void sendRegisterProviderAnalytics(const QString &provider);
    /// "success" or "failed".
    void sendRegisterAnalytics(const QString &action);
    /// Sends what loginData() gives, if anything.
    void sendLoginDataAnalytics();
    /// Sends what entitlements() gives, if anything.
    void sendServicesAnalytics();

    // Reporting. The action is "send", "error" or "success".
    /// \a successful is the count of successful reports; an \a error takes its place.
    void sendVeskAnalytics(const QString &action, int successful, const QString &error = {});
    void sendVeskStaticAnalytics(const QString &action, const QString &error = {});
    /// "land" or "water".
    void sendVeskLandWaterAnalytics(const QString &status);

    // The service
    void sendNoInternetAnalytics();
    void sendNoQXServersAnalytics();
    void sendCheckversionAnalytics(const QString &tilesprovider, int locationInterval, bool istrylogin);

    // Screens
    /// A dialog has opened in place of none, or of another.
    void sendMessageAnalytics(const QString &pos);
    void sendMenuAnalytics(const QString &button);
    void sendRightListAnalytics(const QString &listContent, int elementsCount, const QString &term);
    void sendSearchAnalytics();
    void sendAdvancedSearchAnalytics(const QString &parameter);
    /// "Rate", "Later" or "Cancel".
    void sendRateAnalytics(const QString &action);
    void sendStatisticsAnalytics();
    void sendResizeAnalytics(const Display &display);
    void sendShareAnalytics();
    void sendUploadAnalytics(const QString &action);
    void sendAlertsAnalytics(int alertscount, double nearesttime, double nearestdistance);
    void sendARAnalytics(const QString &action);
    void sendRPanalytics(const QString &action);
    void sendFleetAnalytics(const QString &action);
    void sendMapAnalytics(const QString &action);
    void sendNotificationsAnalytics(const QString &action);
    void sendAdvancedWeatherAnalytics(const QString &maptype);
    void sendAdvancedWeatherBitmapsAnalytics(const QString &maptype);
    void sendAdvancedWeatherDurationAnalytics(const QString &maptype, Millis elapsed);

    // Links into the app. They are only recorded, never followed.
    void sendIntentAnalytics(const QString &action);
    void sendIntentLinkAnalytics(const QString &link);
    void sendIntentLinkAnalyticsFirstOpen(const QString &link);

    /// Gives none while the user is signed out.
    std::function<std::optional<LoginData>()> loginData = [] { return std::nullopt; };
    /// Gives none until the account's services have been loaded.
    std::function<std::optional<Entitlements>()> entitlements = [] { return std::nullopt; };

    LiveAnalytics live;
    SessionAnalytics session;

private:
    /// Pairs of a value and the live event that goes with it.
    using LiveEvents = QMap<QString, QString>;

    void sendAction(const QString &event, const QString &action, const LiveEvents &liveEvents = {});
    void sendLiveEventFor(const QString &value, const LiveEvents &liveEvents);
    void scheduleLinkEvents(const QString &link);

    Clock &clock_;
    const CarriedOptions &carried_;
    ScreenLog &log_;
};

} // namespace pelorin
