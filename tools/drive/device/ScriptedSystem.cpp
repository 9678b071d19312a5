/*
 * Gives the device's facts and plays its lifecycle and battery. The script's own calls, such as
 * activate() and exit(), signal at once, while what the app asks for goes through the clock and
 * happens after its call has returned.
 */
#include "drive/device/ScriptedSystem.h"

#include "platform/Surface.h"

namespace pelorin::drive {

ScriptedDeviceInfo::ScriptedDeviceInfo(const DeviceOptions &options, const Surface &surface)
    : givenFacts{.brand = "Pelorin",
                 .model = "Scripted",
                 .uniqueId = options.deviceId,
                 .vendorId = options.deviceId,
                 .osDescription = "Linux",
                 .localeName = "en_US",
                 .apiLevel = options.apiLevel,
                 .yearClass = -1}
    , givenScreen{.dpi = options.dpi, .statusBarHeight = 0, .navigationBarHeight = 0, .isDarkMode = false}
    , surface_(surface)
{}

ScreenFacts ScriptedDeviceInfo::screen() const
{
    ScreenFacts screen = givenScreen;
    // Worked out at each call, so it follows a resize: a surface of 1080x1920 with a bar of 0x100
    // gives 1080x1820.
    screen.fullScreenSize = surface_.size() - navigationBar;
    // Without a density of its own, the screen uses the dpi for both axes.
    screen.density = screen.density.value_or(QSizeF(screen.dpi, screen.dpi));
    return screen;
}

DeviceProperties ScriptedDeviceInfo::properties() const
{
    return {.device_os_name = givenFacts.osDescription,
            .device_product_model = givenFacts.model,
            .device_product_brand = givenFacts.brand};
}

ScriptedLifecycle::ScriptedLifecycle(Clock &clock)
    : clock_(clock)
{}

void ScriptedLifecycle::activate()
{
    isInFront_ = true;
    emit activated();
}

void ScriptedLifecycle::deactivate()
{
    isInFront_ = false;
    emit deactivated();
}

void ScriptedLifecycle::exit()
{
    // The flag is set before the signal, so a second exit(), even from a listener, emits nothing.
    if (!std::exchange(hasExited_, true))
        emit exiting();
}

void ScriptedLifecycle::bringToFront()
{
    clock_.after(0ms, this, [this] {
        // Checked when the action runs, so two requests in a row activate the app once.
        if (!isInFront_)
            activate();
    });
}

void ScriptedLifecycle::quit()
{
    clock_.after(0ms, this, [this] { exit(); });
}

ScriptedBattery::ScriptedBattery(Clock &clock)
    : clock_(clock)
{}

void ScriptedBattery::requestReading()
{
    // Takes the reading at the moment of the signal, so a value set after the request still
    // counts.
    clock_.after(0ms, this, [this] { emit read(nextReading); });
}

} // namespace pelorin::drive
