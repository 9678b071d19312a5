#pragma once

#include <QMargins>
#include <QRgb>
#include <QSize>
#include <QString>

#include <optional>

namespace pelorin {

/// What a device says about itself. What it cannot tell stays empty.
struct DeviceFacts {
    QString brand;
    QString model;
    /// Both ids are sent to the service, so neither may reveal an id that other software uses.
    QString uniqueId;
    QString vendorId;
    /// The operating system in words, such as "Linux 6.1".
    QString osDescription;
    /// Such as "en_US".
    QString localeName;
    std::optional<int> apiLevel;
    /// The year in which such a device was a fast one; -1 when it fits no class.
    std::optional<int> yearClass;
};

/// The screen as it is at one moment. Lengths are in surface pixels.
struct ScreenFacts {
    /// The nominal density; always above 0.
    int dpi = 160;
    /// The measured horizontal and vertical density.
    std::optional<QSizeF> density;
    /// The room that the navigation bar leaves.
    QSize fullScreenSize{0, 0};
    bool isRotatedLeft = false;
    /// -1 when there is no status bar.
    std::optional<int> statusBarHeight;
    std::optional<int> navigationBarHeight;
    /// The safe insets around a display cutout.
    QMargins cutout;
    std::optional<bool> isDarkMode;
};

/// The system's properties, for diagnostics.
struct DeviceProperties {
    QString device_os_name;
    QString device_os_version;
    QString device_os_build;
    QString device_os_sdk_version;
    QString device_os_sdk_desc;
    QString device_product_model;
    QString device_product_brand;
    QString device_product_name;
    QString device_product_version;
    QString device_product_board;
    QString device_product_cpu;
    QString device_product_manu;
    QString device_opengles_version;
    QString device_lcd;
    QString device_dalvik;
};

/// Describes the device and its screen, and colours the system bars.
///
/// The screen is read at every layout, so an answer must be current and must not block. A device
/// without system bars ignores what is said about them.
class DeviceInfo
{
public:
    virtual ~DeviceInfo() = default;

    virtual DeviceFacts facts() const = 0;
    virtual ScreenFacts screen() const = 0;
    virtual DeviceProperties properties() const = 0;

    /// The least that the layout needs. A surface that the user can resize must not get smaller.
    virtual void setLeastRoom(QSize) {}
    virtual void showStatusBar() {}
    virtual void setStatusBarColor(QRgb) {}
    virtual void setNavigationBarColor(QRgb) {}
};

} // namespace pelorin
