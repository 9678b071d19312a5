#pragma once

#include <QObject>

class QJsonValue;

namespace pelorin {

class HttpClient;
class MyVessels;
class OptionStore;
class ReportingState;
class StoredLogin;
class VesselForm;
class WebHost;
struct VesselRecord;

/// Adds the vessel that the user's account holds at the service to the list, once for each user name.
///
/// It leaves the vessel form alone, and the selection too while the form or reporting relies on it.
class AccountVesselImport : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        HttpClient &http;
        OptionStore &store;
        const WebHost &host;
        const StoredLogin &login;
        ReportingState &state;
        MyVessels &vessels;
        const VesselForm &form;
    };

    explicit AccountVesselImport(const Needs &needs);

    /// To be called after each login. It asks only for a user name that was not the last to be answered.
    void checkServersForVeskUserSettings();

signals:
    void imported();

private:
    void completeCheckServersForVeskUserSettings(const QString &user, const QByteArray &answer);
    void importVessel(const QJsonValue &row);
    bool isListed(const VesselRecord &vessel) const;

    Needs use_;
    QString hasCheckedServersForVeskUserSettings_;
};

} // namespace pelorin
