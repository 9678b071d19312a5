#pragma once

#include "platform/WakeLock.h"

#include <QObject>

#include <optional>

namespace pelorin {

/// Inhibits org.freedesktop.ScreenSaver, which lifts the inhibition itself when the app is gone.
class ScreenSaverLock final : public WakeLock, private QObject
{
public:
    void setHeld(bool held) override;

private:
    void inhibit();
    void release();

    bool wanted_ = false;
    bool watching_ = false;
    bool awaitsCookie_ = false;
    std::optional<uint> cookie_;
};

} // namespace pelorin
