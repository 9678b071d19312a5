#pragma once

#include "platform/Permissions.h"

#include <optional>

namespace pelorin {

class Clock;
class DeviceMeasures;
class DialogView;
class Governor;
class OptionStore;
class ScreenLog;

/// Obtains the permissions that reporting and the export of a voyage need. A refusal shows no message.
class PermissionFlows : public QObject
{
    Q_OBJECT

public:
    struct Needs {
        Clock &clock;
        Permissions &permissions;
        OptionStore &store;
        const DeviceMeasures &measures;
        Governor &governor;
        DialogView &dialogs;
        ScreenLog &log;
    };

    explicit PermissionFlows(const Needs &needs);

    /// Refreshes hasGeoPermission, and never asks.
    void justCheckForGeoPermission();
    /// Asks for the location unless it is granted. Goes on with backgroundQuestionDue() or startDue();
    /// a refusal closes the open dialog instead.
    void checkForGeoPermission();
    /// Asks for the location in the background, once. startDue() follows whatever the answer is.
    void checkForGeoPermissionAlways();
    /// Goes on with exportDue(), at once or when the user has allowed it.
    void checkForStorageExportPermission();

    /// The device has a permission for the background, and the user has yet to be offered it.
    bool isBackgroundQuestionDue() const;
    /// The system's prompt for the location or the documents folder is open.
    bool isPermissionWaiting() const { return awaited_.has_value(); }

    /// The location is granted, fully or while the app is in use.
    bool hasGeoPermission = false;
    bool isgeosupported = false;
    /// The offer of the background location was taken or declined.
    bool hasAskedForGeoPermissionAlways = false;
    /// When false, the location and the documents folder count as granted.
    bool shouldCheckPermissions = true;

signals:
    void backgroundQuestionDue();
    void startDue();
    void exportDue();

private:
    bool needsAsking(Permission permission) const;
    void ask(Permission permission);
    void takeAnswer(Permission permission, PermissionStatus status);
    void geoPermissionStatusChanged(PermissionStatus status);

    Needs use_;
    std::optional<Permission> awaited_;
};

} // namespace pelorin
