/*
 * Each class has two sides: the app calls the overrides, and a test sets or reads the public
 * members. Lifecycle and battery need the clock, as they answer the app's requests later; the
 * clipboard and the browser just keep the last thing they were given.
 */
#pragma once

/// The scripted forms of the small services that every device has. A test sets and reads their members.

#include "drive/device/DeviceOptions.h"
#include "platform/Battery.h"
#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/DeviceInfo.h"
#include "platform/Lifecycle.h"

namespace pelorin {
class Surface;
}

namespace pelorin::drive {

class ScriptedDeviceInfo final : public DeviceInfo
{
public:
    ScriptedDeviceInfo(const DeviceOptions &options, const Surface &surface);

    // Hands out the current values, so a test can change them between calls.
    DeviceFacts facts() const override { return givenFacts; }
    ScreenFacts screen() const override;
    DeviceProperties properties() const override;
    void setStatusBarColor(QRgb color) override { statusBarColor = color; }
    void setNavigationBarColor(QRgb color) override { navigationBarColor = color; }

    DeviceFacts givenFacts;
    /// Its full-screen size is not used: that is the surface's, less \a navigationBar.
    ScreenFacts givenScreen;
    QSize navigationBar{0, 0};
    // Empty until the app sets a colour, so a colour of value 0 can be told from none.
    std::optional<QRgb> statusBarColor;
    std::optional<QRgb> navigationBarColor;

private:
    // Not owned; the surface has to outlive this object.
    const Surface &surface_;
};

// Starts in front and running. Nothing takes back an exit.
class ScriptedLifecycle final : public Lifecycle
{
public:
    explicit ScriptedLifecycle(Clock &clock);

    void activate();
    void deactivate();
    void exit();
    // ScriptedDevice::wait() stops running actions once this is true.
    bool hasExited() const { return hasExited_; }

    void bringToFront() override;
    void quit() override;

private:
    Clock &clock_;
    bool isInFront_ = true;
    bool hasExited_ = false;
};

class ScriptedBattery final : public Battery
{
public:
    explicit ScriptedBattery(Clock &clock);

    bool isSupported() override { return supported; }
    void requestReading() override;

    // Only what isSupported() says; a requested reading is delivered either way.
    bool supported = true;
    BatteryReading nextReading{BatteryState::Full, 1};

private:
    Clock &clock_;
};

class ScriptedClipboard final : public Clipboard
{
public:
    void setText(const QString &copied) override { text = copied; }

    QString text;
};

class ScriptedBrowser final : public Browser
{
public:
    QString openedUrl;

private:
    // Fully encoded, so a space in the address is kept as %20.
    void show(const QUrl &url) override { openedUrl = url.toString(QUrl::FullyEncoded); }
};

} // namespace pelorin::drive
