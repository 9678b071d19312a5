/*
 * Builds the services in the order the struct declares them, so modes already exists when alarms
 * is handed it, and connects the alarms to the lifecycle, so that an alarm wanting a launch brings
 * the app to the front.
 */
#include "platform/linux/LinuxServices.h"

#include "platform/Lifecycle.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace pelorin {

LinuxServices::LinuxServices(Clock &clock, Lifecycle &lifecycle, const LocationSource &source,
                             const QString &dataDir)
    : location(source.makeService(clock))
    , notifications(clock, lifecycle,
                    {.program = QCoreApplication::applicationDirPath() + "/pelorin-notifier",
                     .identity = QDir(dataDir).absolutePath()})
    , alarms(clock, modes)
    , documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    QObject::connect(&alarms, &Alarms::launchWanted, &lifecycle, &Lifecycle::bringToFront);
}

} // namespace pelorin
