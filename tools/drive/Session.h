#pragma once

#include "app/AppMain.h"
#include "drive/Driver.h"
#include "drive/device/Hand.h"

#include <QTemporaryDir>

namespace pelorin::drive {

/// One run of the app on a scripted device: what the driver's commands act on.
struct Session {
    explicit Session(DriverOptions given);

    QTemporaryDir scratch;
    DriverOptions options;
    ScriptedDevice device;
    Hand hand{device};
    AppMain app;
};

/// The answer to `state`.
QJsonObject stateOf(Session &session);

} // namespace pelorin::drive
