#pragma once

#include "platform/Clock.h"

#include <QTimer>

namespace pelorin {

/// The real clock. One system timer serves the whole queue, so the process sleeps between actions.
class SystemClock final : public Clock
{
public:
    SystemClock();

    QDateTime now() const override;
    Millis sinceLaunch() const override;
    double random() override;

private:
    void queueChanged() override;
    void runDue();

    Millis launch_;
    QTimer wakeUp_;
};

} // namespace pelorin
