#pragma once

#include "format/LatLon.h"

#include <QObject>
#include <QVariantMap>

namespace pelorin {

class SessionAnalyticsService;

/// The app's side of the second analytics service. It drops everything until initAnalytics(), which the
/// app never calls by itself.
class SessionAnalytics : public QObject
{
    Q_OBJECT

public:
    SessionAnalytics(SessionAnalyticsService &service, QString applicationKey);

    /// Also opens a session.
    void initAnalytics();
    void disposeAnalytics();
    void analyticsStartSession();
    void analyticsEndSession();
    /// Ends the session at the service, while the app goes on counting it as open.
    void analyticsEndSession2();
    /// The service is ready for a session, and has none.
    bool isBetweenSessions() const { return isInitAnalytics_ && !isAnalyticsSession_; }

    void analyticsEvent(const QString &name, const QVariantMap &parameters = {});
    /// The service gets only a digest of the id. An empty one is ignored.
    void analyticsSetUserID(const QString &loginuserid);
    void sendLocationAnalytics(LatLon position, double accuracyMetres);

signals:
    void sessionStarted();

private:
    bool isReady() const { return isInitAnalytics_ && analyticsIsSupported_; }

    SessionAnalyticsService &service_;
    QString applicationKey_;
    bool isInitAnalytics_ = false;
    bool analyticsIsSupported_ = false;
    bool isAnalyticsSession_ = false;
};

} // namespace pelorin
