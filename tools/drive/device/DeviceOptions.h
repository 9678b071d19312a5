#pragma once

#include "platform/BuildSettings.h"
#include "platform/Clock.h"

#include <QSize>

namespace pelorin::drive {

/// Chooses the display-less, repeatable way of drawing. Call it before the application object is made.
void prepareHeadless();

/// What a scripted device is like at launch.
struct DeviceOptions {
    static constexpr int longestSide = 8192;

    BuildSettings settings;
    QSize size{1080, 1920};
    int dpi = 480;
    int apiLevel = 28;
    QString deviceId = "drive";
    /// Where the credential store keeps its entries; in memory when empty.
    QString secretsFile;
    /// The folder of the option store; a temporary one when empty.
    QString dataDir;
    QString documentsDir;
    QDateTime now = QDateTime::fromString("2024-03-05T09:00:00Z", Qt::ISODate);
    quint32 seed = 1;
    /// For how long, in real time, the clock stands still for one request.
    Millis patience = 5s;
};

} // namespace pelorin::drive
