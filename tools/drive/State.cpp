#include "drive/Session.h"

namespace pelorin::drive {

QJsonObject stateOf(Session &session)
{
    return {
        {"started", session.app.core.activity.hasInit},
        {"frameRate", session.device.frames.rate()},
        {"clipboard", session.device.clipboard.text},
        {"openedUrl", session.device.browser.openedUrl},
    };
}

} // namespace pelorin::drive
