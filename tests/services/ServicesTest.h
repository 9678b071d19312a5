#pragma once

#include "app/AppMain.h"
#include "drive/device/Hand.h"
#include "drive/device/ScriptedDevice.h"
#include "service/Service.h"
#include "support/Testing.h"

namespace pelorin {

/// A started app whose components a test can reach, as the debug console does.
class ServicesTest : public testing::Test
{
protected:
    ServicesTest()
    {
        device.settings.webHost = device.settings.referenceHost = service.address();
        app.emplace(device.platform());
        app->myInit();
        device.settle();
    }

    /// The set-up wizard opens by itself a second after the launch.
    void dismissWizard()
    {
        device.wait(1s);
        drive::Hand(device).tap("messageClip.bClose");
        device.wait(1s);
    }

    ScreenLog &log() { return app->services.log; }
    Analytics &analytics() { return app->services.analytics; }

    standin::Service service;
    drive::ScriptedDevice device;
    std::optional<AppMain> app;
};

} // namespace pelorin
