#pragma once

#include "drive/device/ScriptedDevice.h"
#include "service/Service.h"
#include "support/Testing.h"

namespace pelorin::standin {

/// The stand-in, and a client that speaks to it by hand.
struct Client : testing::Test {
    /// \a request has a path for its address. Its outcome is the body, or "failed STATUS".
    void start(HttpRequest request)
    {
        outcome.clear();
        request.address.prepend(service.address());
        device.http.send(request, &device.http,
                         {[this](const QByteArray &body) { outcome = body; },
                          [this](int status) { outcome = "failed " + QByteArray::number(status); }});
    }

    QByteArray exchange(const HttpRequest &request)
    {
        start(request);
        device.settle();
        return outcome;
    }

    Service service;
    drive::ScriptedDevice device;
    QByteArray outcome;
};

} // namespace pelorin::standin
