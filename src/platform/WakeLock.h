#pragma once

namespace pelorin {

/// Keeps the screen from dimming and locking.
class WakeLock
{
public:
    virtual ~WakeLock() = default;

    /// The last call counts; calls do not add up. The lock ends with the app.
    virtual void setHeld(bool held) = 0;
};

} // namespace pelorin
