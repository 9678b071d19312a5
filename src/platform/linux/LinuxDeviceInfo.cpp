/*
 * Gathers what is known of the machine from system files, QSysInfo and the window. Facts that need
 * file reads or hashing are mostly collected once, in the constructor, and properties() reuses the
 * model and brand from there. screen() asks the palette and the window anew at each call. The
 * window is held by reference, so it must outlive this object.
 */
#include "platform/linux/LinuxDeviceInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageAuthenticationCode>
#include <QPalette>
#include <QScreen>
#include <QWindow>

namespace pelorin {
namespace {

constexpr int nominalDpi = 160;
constexpr int apiLevel = 28;
// In hex digits, so an id carries the first 8 of the hash's 32 bytes.
constexpr int idLength = 16;

/// The text of the first of these files that has any.
QString firstOf(std::initializer_list<const char *> paths)
{
    for (const char *path : paths) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Device tree strings end in a null character, which trimmed() would leave in place. A
        // file with nothing but blanks counts as empty, and the next one is tried.
        if (const QString text = QString::fromUtf8(file.readAll()).remove(QChar::Null).trimmed();
            !text.isEmpty())
            return text;
    }
    return {};
}

/// The machine id is confidential, so only a hash of it for one purpose leaves the device.
QString deviceId(const QByteArray &purpose)
{
    const QByteArray machineId = firstOf({"/etc/machine-id", "/var/lib/dbus/machine-id"}).toLatin1();
    // Without a machine id the result is empty; hashing an empty key would give all such machines
    // the same id.
    if (machineId.isEmpty())
        return {};
    // The machine id is the key and the purpose the message, so each purpose yields a different
    // id, and the same one at every launch.
    const QByteArray hash = QMessageAuthenticationCode::hash(purpose, machineId, QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(idLength));
}

} // namespace

LinuxDeviceInfo::LinuxDeviceInfo(QWindow &window)
    : window_(window)
    , facts_{.brand = firstOf({"/sys/class/dmi/id/sys_vendor"}),
             .model = firstOf({"/sys/class/dmi/id/product_name", "/sys/firmware/devicetree/base/model"}),
             .uniqueId = deviceId("pelorin device"),
             .vendorId = deviceId("pelorin vendor"),
             .osDescription = "Linux " + QSysInfo::kernelVersion(),
             .localeName = QLocale::system().name(),
             .apiLevel = apiLevel,
             .yearClass = -1}
{}

ScreenFacts LinuxDeviceInfo::screen() const
{
    const QPalette palette = QGuiApplication::palette();
    return {
        .dpi = nominalDpi,
        .density = QSizeF(nominalDpi, nominalDpi),
        .fullScreenSize = window_.size(),
        .statusBarHeight = -1,
        .isDarkMode = palette.window().color().lightness() < palette.windowText().color().lightness(),
    };
}

DeviceProperties LinuxDeviceInfo::properties() const
{
    return {
        .device_os_name = QSysInfo::productType(),
        .device_os_version = QSysInfo::productVersion(),
        .device_os_build = QSysInfo::kernelVersion(),
        .device_os_sdk_version = QString::number(apiLevel),
        .device_os_sdk_desc = QSysInfo::prettyProductName(),
        .device_product_model = facts_.model,
        .device_product_brand = facts_.brand,
        .device_product_board = firstOf({"/sys/class/dmi/id/board_name"}),
        .device_product_cpu = QSysInfo::currentCpuArchitecture(),
        .device_product_manu = facts_.brand,
        .device_lcd = QString::number(nominalDpi),
    };
}

void LinuxDeviceInfo::setLeastRoom(QSize room)
{
    // Room that the screen cannot offer is cut off, each side by itself: 1200x800 on an available
    // 1000x900 becomes 1000x800.
    const QSize least = room.boundedTo(window_.screen()->availableSize());
    window_.setMinimumSize(least);
    // The window only ever grows here. With that minimum, a window of 900x1000 becomes 1000x1000,
    // and one that is large enough is not resized.
    if (const QSize grown = window_.size().expandedTo(least); grown != window_.size())
        window_.resize(grown);
}

} // namespace pelorin
