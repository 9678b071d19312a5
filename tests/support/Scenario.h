#pragma once

#include "drive/Driver.h"
#include "platform/Clock.h"
#include "service/Service.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace pelorin {

/// The fixture of a test that drives the whole app against the stand-in service.
///
/// Prepare `service` and `options`, then launch(). A command that the driver refuses ends the test as
/// failed; so does, at the end, a request that the service found malformed.
class Scenario : public testing::Test
{
protected:
    using Route = standin::Route;

    Scenario();
    void TearDown() override;

    /// Starts the app. One that is running is killed first, without an exit event; the data folder and
    /// the credentials stay.
    void launch();
    /// Lets the app exit, and starts it again.
    void relaunch();
    /// Kills the running app, without an exit event.
    void kill() { driver_.reset(); }

    /// Runs a command of docs/driver.md and gives its answer.
    QJsonObject run(const QString &command);
    /// For a command that may be refused.
    bool accepts(const QString &command);

    void wait(Millis time);
    /// Taps, and waits long enough for the usual delayed action.
    void tap(const QString &path);
    void type(const QString &text) { run("type " + text); }
    void back() { run("key back"); }

    QJsonValue state(const QString &member) { return run("state").value(member); }
    QString dialog() { return state("dialog").toString(); }
    QString toast() { return state("toast").toString(); }
    QString text(const QString &path) { return run("view " + path).value("text").toString(); }
    QString segment(const QString &path) { return run("view " + path).value("segment").toString(); }
    /// False, too, when there is no such view.
    bool isVisible(const QString &path);

    /// Include drive/device/ScriptedDevice.h or drive/device/Hand.h to use these.
    drive::ScriptedDevice &device() { return driver_->device(); }
    drive::Hand &hand() { return driver_->hand(); }
    /// For what no control leads to. Include app/AppMain.h to use it.
    AppMain &app() { return driver_->app(); }

    QTemporaryDir folder;
    standin::Service service;
    drive::DriverOptions options;

private:
    std::unique_ptr<drive::Driver> driver_;
};

} // namespace pelorin
