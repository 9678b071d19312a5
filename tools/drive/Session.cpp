/*
 * Fills in the options, builds the device and the app on them and starts the app. A data folder
 * with a fault throws before either exists.
 */
#include "drive/Session.h"

#include "platform/DataFolder.h"

namespace pelorin::drive {
namespace {

DriverOptions completed(DriverOptions options, const QTemporaryDir &scratch)
{
    if (options.dataDir.isEmpty())
        options.dataDir = scratch.path();
    else if (const QString fault = faultOfDataFolder(options.dataDir); !fault.isEmpty())
        throw std::runtime_error(("--data-dir " + options.dataDir + u' ' + fault).toStdString());
    options.device.settings = readBuildSettings({options.settingsFile, options.host, options.referenceHost});
    // Has to follow readBuildSettings(), whose result holds the webHost that is copied here.
    if (options.referenceHost.isEmpty())
        options.device.settings.referenceHost = options.device.settings.webHost;
    options.device.dataDir = options.dataDir;
    options.device.documentsDir = options.dataDir + "/documents";
    return options;
}

} // namespace

// Members are built in the order of their declaration: scratch must stay before options, which may
// take its path, and device before app. They are destroyed in reverse, so the folder outlives the
// app.
Session::Session(DriverOptions given)
    : options(completed(std::move(given), scratch))
    , device(options.device)
    , app(device.platform())
{
    app.myInit();
    device.settle();
}

} // namespace pelorin::drive
