#pragma once

#include "reporting/records/GpsFix.h"

#include <QObject>

#include <functional>

namespace pelorin {

class Analytics;
class Clock;
class Configuration;
class HttpClient;
class MyVessels;
class MyVoyages;
class OptionStore;
class ReportingState;
class WebHost;
class WebSession;

/// Builds, records and posts the position and static reports, and reads their answers.
/// A report is sent once: one that fails is never repeated.
class Reports : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        const Clock &clock;
        HttpClient &http;
        OptionStore &store;
        const WebHost &host;
        const Configuration &configuration;
        Analytics &analytics;
        WebSession &session;
        ReportingState &state;
        const MyVessels &vessels;
        MyVoyages &voyages;
    };

    explicit Reports(const Needs &needs);

    /// Condenses \a fixes into a point, which is stored before it is sent. Both say false, and do
    /// nothing, while no vessel is selected.
    bool sendVesk(const QList<GpsFix> &fixes);
    bool sendVeskStatic(const GpsFix &fix);

    void forgetMaxSpeed() { veskcruisemaxspeed_ = 0; }

signals:
    /// The status line has changed, and the counters may have.
    void statusChanged();
    /// The service has answered a position report, be it with an error.
    void positionAnswered();
    void positionAccepted();
    /// A position report has got no readable answer.
    void positionLost();

private:
    struct Answer {
        bool isError = false;
        QString message;
    };

    bool post(const QString &path, const QJsonObject &report, void (Reports::*complete)(const Answer &),
              void (Reports::*failed)());
    void completeSendVeskData(const Answer &answer);
    void completeSendVeskStatic(const Answer &answer);
    void loaderIOErrorHandlerVesk();
    void loaderIOErrorHandlerVeskStatic();
    void setStatus(const QString &status);

    Needs use_;
    double veskcruisemaxspeed_ = 0;
    QString tmpLastVeskPosTime_;
    QString tmpLastVeskStaticTime_;
};

} // namespace pelorin
