#include "services/PermissionFlows.h"

#include "core/DeviceMeasures.h"
#include "core/OptionStore.h"
#include "dialogs/DialogView.h"
#include "services/ScreenLog.h"
#include "ui/screen/Governor.h"

namespace pelorin {
namespace {

constexpr int firstApiLevelWithBackgroundLocation = 29;
constexpr Millis startDelay = 1s;

bool isLocationUsable(PermissionStatus status)
{
    return status == PermissionStatus::Granted || status == PermissionStatus::OnlyWhenInUse;
}

} // namespace

PermissionFlows::PermissionFlows(const Needs &needs)
    : use_(needs)
{
    use_.store.keep("hasAskedForGeoPermissionAlways", hasAskedForGeoPermissionAlways);
    use_.governor.holdWhile([this] { return isPermissionWaiting(); });
    connect(&use_.permissions, &Permissions::answered, this, &PermissionFlows::takeAnswer);
}

void PermissionFlows::justCheckForGeoPermission()
{
    const PermissionStatus status = use_.permissions.status(Permission::Location);
    use_.log.messageLog("Geo permission: " + nameOf(status));
    hasGeoPermission = isLocationUsable(status);
}

void PermissionFlows::checkForGeoPermission()
{
    if (!needsAsking(Permission::Location)) {
        geoPermissionStatusChanged(PermissionStatus::Granted);
        return;
    }
    // The permission for the background goes with this one, so it has to be offered again.
    isgeosupported = hasGeoPermission = hasAskedForGeoPermissionAlways = false;
    ask(Permission::Location);
}

void PermissionFlows::checkForGeoPermissionAlways()
{
    const PermissionStatus status = use_.permissions.status(Permission::BackgroundLocation);
    use_.log.messageLog("checkForGeoPermissionAlways");
    use_.log.messageLog("Permissions supported: true");
    use_.log.messageLog("Authorisation status: " + nameOf(status));

    if (!hasAskedForGeoPermissionAlways && status != PermissionStatus::Granted)
        use_.permissions.request(Permission::BackgroundLocation);
    hasAskedForGeoPermissionAlways = true;
    use_.clock.after(startDelay, this, [this] { emit startDue(); });
}

void PermissionFlows::checkForStorageExportPermission()
{
    if (needsAsking(Permission::Storage))
        ask(Permission::Storage);
    else
        emit exportDue();
}

bool PermissionFlows::isBackgroundQuestionDue() const
{
    return !hasAskedForGeoPermissionAlways
           && use_.measures.deviceAPILevel >= firstApiLevelWithBackgroundLocation;
}

bool PermissionFlows::needsAsking(Permission permission) const
{
    return shouldCheckPermissions && use_.permissions.status(permission) != PermissionStatus::Granted;
}

void PermissionFlows::ask(Permission permission)
{
    if (use_.permissions.request(permission))
        awaited_ = permission;
}

void PermissionFlows::takeAnswer(Permission permission, PermissionStatus status)
{
    if (permission != awaited_)
        return;
    awaited_.reset();
    use_.governor.setFPSworking();
    if (permission == Permission::Location)
        geoPermissionStatusChanged(status);
    else if (status == PermissionStatus::Granted)
        emit exportDue();
}

void PermissionFlows::geoPermissionStatusChanged(PermissionStatus status)
{
    isgeosupported = hasGeoPermission = isLocationUsable(status);
    if (!hasGeoPermission)
        use_.dialogs.doHideMessageClip();
    else if (isBackgroundQuestionDue())
        emit backgroundQuestionDue();
    else
        emit startDue();
}

} // namespace pelorin
