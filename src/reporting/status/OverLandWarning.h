#pragma once

#include "platform/Clock.h"

#include <QObject>

namespace pelorin {

class Activity;
class Analytics;
class DialogView;
class MyVessels;
class Notifier;
class OverWaterCheck;
class ReportingEngine;
class ReportingState;

/// Warns when a check finds the vessel over land, and stops reporting unless somebody answers in a minute.
class OverLandWarning : public QObject
{
public:
    struct Needs {
        Clock &clock;
        const Activity &activity;
        DialogView &dialogs;
        Analytics &analytics;
        const ReportingState &state;
        const MyVessels &vessels;
        const OverWaterCheck &check;
        Notifier &notifier;
        ReportingEngine &engine;
    };

    explicit OverLandWarning(const Needs &needs);

    /// The last result of this voyage was land.
    bool isOverLand() const { return isOverLand_; }
    /// Stops at once, and shows the warning.
    void showDeactivateVesk();

private:
    void defineDialogs();
    void eventOverLand();
    void eventOverWater();
    void showOverLandWarning();
    void showOverLandWarningCounter(int overlandcounter);
    void showOverLandStoppedWarning();
    bool isCountingDown() const;

    Needs use_;
    bool isOverLand_ = false;
    Timer overlandtimeoutid_;
    Timer overlandcountertimeoutid_;
};

} // namespace pelorin
