#pragma once

#include "core/Performance.h"
#include "ui/touch/TapEntry.h"

namespace pelorin {

class DeviceMeasures;
class ScreenLayout;
class SettingsDrawer;
class Toast;

/// The page that chooses the performance mode and the size in which everything is drawn.
class PerformancePage
{
public:
    struct Needs {
        Performance &performance;
        DeviceMeasures &measures;
        ScreenLayout &layout;
        Toast &toast;
        SettingsDrawer &drawer;
    };

    explicit PerformancePage(const Needs &needs);
    Q_DISABLE_COPY_MOVE(PerformancePage)

    /// Without a mode, the battery chooses it.
    void doPerformanceFromOptions(std::optional<AppMode> mode);
    /// Sizes 1 to 6 are fixed, and 7 fits the screen. One that the screen cannot hold changes nothing.
    void doButtonsSize(int size);
    /// The size of what is drawn on a map, from 1 to 5.
    void doObjectsSize(int size);

private:
    TapTable choices();
    void chooseMode(AppMode mode);
    bool isOffered(int size) const;
    void putModes(const View &page) const;
    void putSizes(const View &page) const;

    Needs use_;
};

} // namespace pelorin
