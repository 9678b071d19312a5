#pragma once

#include "drive/device/DeviceOptions.h"

#include <QJsonObject>

#include <memory>

namespace pelorin {
class AppMain;
}

namespace pelorin::drive {

class Hand;
class ScriptedDevice;
struct Session;

struct DriverOptions {
    QString host;
    /// The web host when empty.
    QString referenceHost;
    /// A fresh temporary folder when empty.
    QString dataDir;
    QString settingsFile;
    DeviceOptions device;
};

/// Runs the whole app on a scripted device, one command at a time; docs/driver.md lists the commands.
class Driver
{
public:
    /// Launches the app. Throws std::runtime_error, with the reason, when the options do not allow it.
    explicit Driver(const DriverOptions &options);
    ~Driver();

    /// Runs one command line. The answer has "ok", and "error" when that is false.
    QJsonObject run(const QString &line);
    /// The app has exited, and takes no more commands.
    bool hasEnded() const;

    ScriptedDevice &device();
    Hand &hand();
    /// For tests of what no control leads to.
    AppMain &app();

private:
    std::unique_ptr<Session> session_;
};

} // namespace pelorin::drive
