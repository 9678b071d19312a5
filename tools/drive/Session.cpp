#include "drive/Session.h"

namespace pelorin::drive {
namespace {

DriverOptions completed(DriverOptions options, const QTemporaryDir &scratch)
{
    if (options.dataDir.isEmpty())
        options.dataDir = scratch.path();
    if (options.referenceHost.isEmpty())
        options.referenceHost = options.host;
    options.device.settings = readBuildSettings({options.settingsFile, options.host, options.referenceHost});
    options.device.dataDir = options.dataDir;
    options.device.documentsDir = options.dataDir + "/documents";
    return options;
}

} // namespace

Session::Session(DriverOptions given)
    : options(completed(std::move(given), scratch))
    , device(options.device)
    , app(device.platform())
{
    app.myInit();
    device.settle();
}

} // namespace pelorin::drive
