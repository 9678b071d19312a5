#pragma once

#include "app/AppMain.h"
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
        device.settings.webHost = service.address();
        app.emplace(device.platform());
        app->myInit();
        device.settle();
    }

    ScreenLog &log() { return app->services.log; }
    Analytics &analytics() { return app->services.analytics; }

    standin::Service service;
    drive::ScriptedDevice device;
    std::optional<AppMain> app;
};

} // namespace pelorin
