#pragma once

#include "ui/WebPages.h"
#include "ui/entry/OptionPicker.h"
#include "ui/screen/DrawerBackdrop.h"
#include "ui/screen/Governor.h"
#include "ui/screen/MainScreen.h"
#include "ui/screen/ScreenLayout.h"
#include "ui/screen/Stage.h"
#include "ui/screen/StatusIndicator.h"
#include "ui/screen/Theme.h"
#include "ui/screen/Toast.h"
#include "ui/touch/TapDispatcher.h"
#include "ui/touch/TouchRouter.h"

namespace pelorin {

struct CoreAssembly;
struct Platform;

/// The components of ui/, connected to each other and to the core.
struct UiAssembly {
    UiAssembly(const Platform &platform, CoreAssembly &core);

    Stage stage;
    Governor governor;
    ScreenLayout layout;
    Theme theme;
    TouchRouter router;
    TapDispatcher taps;
    Toast toast;
    StatusIndicator indicator;
    OptionPicker picker;
    MainScreen mainScreen;
    DrawerBackdrop drawerBackdrop;
    WebPages pages;

private:
    void routeTaps();
    void governFrames(Surface &surface);
    void showCoreNews(CoreAssembly &core);
};

} // namespace pelorin
