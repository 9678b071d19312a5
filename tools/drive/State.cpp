#include "drive/Session.h"

namespace pelorin::drive {

QJsonObject stateOf(Session &session)
{
    return {
        {"frameRate", session.device.frames.rate()},
    };
}

} // namespace pelorin::drive
