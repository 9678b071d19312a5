#pragma once

#include <QObject>

#include <optional>

namespace pelorin {

class DynamicLinks;
class LiveAnalyticsService;
class ScreenLog;

/// The app's side of the live analytics service, which starts at its first use. Links into the app are
/// listened for from then on.
class LiveAnalytics : public QObject
{
    Q_OBJECT

public:
    LiveAnalytics(LiveAnalyticsService &service, DynamicLinks &links, ScreenLog &log);
    ~LiveAnalytics() override;

    /// Records an app-open event each time.
    void initFirebaseAnalytics();

    void analyticsEventFirebase(const QString &name, const std::optional<QString> &value = {});
    void analyticsEventFirebaseIntent(const QString &name, const std::optional<QString> &source = {});
    /// For after each login, and after a logout by the user.
    void setUserPropertiesFirebase(bool islogin);
    void setUserIDFirebase(const QString &installid);
    /// Writes the service's configuration to the on-screen log.
    void getFirebaseOptions();

signals:
    void linkReceived(const QString &link);

private:
    /// Whether the service can be used, after starting it if need be.
    bool start();
    void initDynamicLinksFirebase();
    void dynamicLink_receivedHandler(const QString &link);
    void record(const QString &name, const QString &parameter, const std::optional<QString> &value);

    LiveAnalyticsService &service_;
    DynamicLinks &links_;
    ScreenLog &log_;
    bool isInitFirebase_ = false;
    bool isInitDynamicLinks_ = false;
};

} // namespace pelorin
