#pragma once

/// The scripted forms of the services that reporting relies on.

#include "platform/DeviceModes.h"
#include "platform/LocalNotifications.h"
#include "platform/LocationService.h"
#include "platform/NetworkMonitor.h"
#include "platform/Permissions.h"
#include "platform/WakeLock.h"

#include <QMap>

namespace pelorin::drive {

/// Every permission is held until it is scripted otherwise. A prompt is answered at once.
class ScriptedPermissions final : public Permissions
{
public:
    struct Script {
        PermissionStatus status = PermissionStatus::Granted;
        /// What a prompt leads to; without one, no request can start.
        std::optional<PermissionStatus> answer = PermissionStatus::Granted;
    };

    explicit ScriptedPermissions(Clock &clock);

    PermissionStatus status(Permission permission) const override { return scripts.value(permission).status; }
    bool request(Permission permission) override;

    QMap<Permission, Script> scripts;
    QList<Permission> requested;

private:
    Clock &clock_;
};

/// Muted when told so, and while the location permission is not held.
class ScriptedLocation final : public LocationService
{
public:
    explicit ScriptedLocation(const Permissions &permissions);

    bool isSupported() override { return supported; }
    bool isMuted() override;
    /// Reaches every reader, whatever interval it has asked for.
    void fix(const LocationUpdate &update);

    bool supported = true;
    bool muted = false;

private:
    const Permissions &permissions_;
};

class ScriptedNotifications final : public LocalNotifications
{
public:
    using LocalNotifications::LocalNotifications;

    bool isSupported() override { return supported; }
    Authorisation authorisation() const override { return authorised; }
    void requestAuthorisation() override { ++authorisationRequests; }
    void openSettings() override { ++settingsOpenings; }

    /// Oldest first.
    const QList<Notification> &shown() const { return shown_; }
    /// Taps the newest shown notification; without one, one that an earlier run has left.
    void tap();
    /// Chooses an action, on the newest shown notification that has any.
    void act(const QString &actionId);

    bool supported = true;
    Authorisation authorised = Authorisation::Authorised;
    int authorisationRequests = 0;
    int settingsOpenings = 0;

private:
    void show(const Notification &notification) override;
    void withdraw(int id) override;
    void withdrawAll() override { shown_.clear(); }

    QList<Notification> shown_;
};

class ScriptedModes final : public DeviceModes
{
public:
    bool isIdle() override { return idle_; }
    bool isPowerSave() override { return powerSave_; }
    void setIdle(bool on) { set(idle_, on); }
    void setPowerSave(bool on) { set(powerSave_, on); }

private:
    void set(bool &mode, bool on);

    bool idle_ = false;
    bool powerSave_ = false;
};

struct ScriptedWakeLock final : WakeLock {
    void setHeld(bool wanted) override { held = wanted; }

    bool held = false;
};

class ScriptedNetwork final : public NetworkMonitor
{
public:
    void start() override { started_ = true; }
    void change();

private:
    bool started_ = false;
};

} // namespace pelorin::drive
