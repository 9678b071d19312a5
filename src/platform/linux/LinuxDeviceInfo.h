#pragma once

#include "platform/DeviceInfo.h"

class QWindow;

namespace pelorin {

/// Describes a Linux machine as a device whose whole screen is the app's window.
///
/// Qt scales the window for the real screen, so the density is a nominal one; it makes a window of a
/// phone's size class as a phone.
class LinuxDeviceInfo final : public DeviceInfo
{
public:
    static constexpr QSize phoneWindow{420, 800};

    explicit LinuxDeviceInfo(QWindow &window);

    DeviceFacts facts() const override { return facts_; }
    ScreenFacts screen() const override;
    DeviceProperties properties() const override;
    void setLeastRoom(QSize room) override;

private:
    QWindow &window_;
    DeviceFacts facts_;
};

} // namespace pelorin
