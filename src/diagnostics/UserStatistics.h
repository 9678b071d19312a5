#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace qx {
struct Globals;
}

namespace pelorin {

class Configuration;
class Connectivity;
class DeviceMeasures;
class DialogView;
class Handout;
class Identity;
class PermissionFlows;
class ScreenLayout;
class StoredLogin;
class UsageAnalytics;
class WebHost;
class WebSession;
struct CarriedOptions;

/// The facts about the user, the device and this run that a tester passes on with a fault report.
///
/// They leave the app through the clipboard, so none may be a password, a token or a cookie.
class UserStatistics
{
public:
    struct Needs {
        const qx::Globals &global;
        const CarriedOptions &carried;
        const Configuration &configuration;
        const DeviceMeasures &measures;
        const Identity &identity;
        const StoredLogin &login;
        const WebHost &host;
        const ScreenLayout &layout;
        DialogView &dialogs;
        const Connectivity &connectivity;
        const PermissionFlows &permissions;
        const UsageAnalytics &usage;
        const WebSession &session;
        Handout &handout;
    };

    explicit UserStatistics(const Needs &needs);

    /// Neither does anything while the statistics dialog is open.
    void copyStatsToClipboard();
    /// Copies the statistics too.
    void doShowStatsList();

    /// The id of the chosen base map.
    std::function<QString()> mapprovider = [] { return QString(); };

private:
    struct Line {
        QString label;
        QString value;
        bool isInDialog = true;
    };

    QList<Line> lines() const;
    QList<Line> usageLines() const;
    QList<Line> accountLines() const;
    QList<Line> installationLines() const;
    QList<Line> deviceLines() const;

    Needs use_;
};

} // namespace pelorin
