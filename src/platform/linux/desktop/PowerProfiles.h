#pragma once

#include "platform/DeviceModes.h"

namespace pelorin {

/// The power-save mode from the power-profiles service. Linux has no idle mode that holds apps back.
class PowerProfiles final : public DeviceModes
{
    Q_OBJECT

public:
    bool isIdle() override { return false; }
    bool isPowerSave() override;

private slots:
    void readProfile();

private:
    void setPowerSave(bool on);

    bool watching_ = false;
    bool powerSave_ = false;
};

} // namespace pelorin
