#pragma once

#include "platform/Battery.h"

namespace pelorin {

/// The machine's batteries, as UPower sums them up in its display device.
class UPowerBattery final : public Battery
{
public:
    bool isSupported() override;
    void requestReading() override;
};

} // namespace pelorin
