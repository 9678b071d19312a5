#pragma once

#include "reporting/engine/KeepAwake.h"
#include "reporting/engine/OverWaterCheck.h"
#include "reporting/engine/ReportSchedule.h"
#include "reporting/engine/ReportingEngine.h"
#include "reporting/engine/Reports.h"
#include "reporting/feed/Cruise.h"
#include "reporting/feed/DevicePosition.h"
#include "reporting/feed/LocationFeed.h"
#include "reporting/status/Notifier.h"
#include "reporting/status/OverLandWarning.h"
#include "reporting/status/SendErrorWarning.h"
#include "reporting/status/StatusViews.h"

namespace pelorin {

struct AccountAssembly;
struct CoreAssembly;
struct DialogsAssembly;
struct Platform;
struct ReportingAssembly;
struct ServicesAssembly;
struct UiAssembly;

/// All that runs while the boat is under way: the feed, the reports, and what tells the user about them.
struct EngineAssembly {
    EngineAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui, DialogsAssembly &dialogs,
                   ServicesAssembly &services, AccountAssembly &account, ReportingAssembly &reporting);

    /// Notifications, the device's modes and the alarm.
    void startDeviceServices();
    /// The app has come to the front.
    void resumeLocation();

    ReportingState &state;
    Cruise cruise;
    DevicePosition devicePosition;
    LocationFeed feed;
    OverWaterCheck overWater;
    Reports reports;
    ReportSchedule schedule;
    KeepAwake keepAwake;
    Notifier notifier;
    ReportingEngine engine;
    StatusViews status;
    SendErrorWarning sendError;
    OverLandWarning overLand;

private:
    void connectReports();
    void connectScreen(UiAssembly &ui);
    void connectServices(ServicesAssembly &services);
    void connectSession(WebSession &session);
};

} // namespace pelorin
