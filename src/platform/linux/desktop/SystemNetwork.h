#pragma once

#include "platform/NetworkMonitor.h"

#include <QThread>

#include <functional>

namespace pelorin {

/// Network changes from QNetworkInformation, of which a process has one: so has it of this class.
///
/// Qt's back ends wait for their services' answers, so they are loaded and run in a thread of their own.
class SystemNetwork final : public NetworkMonitor
{
public:
    ~SystemNetwork() override;

    void start() override;

    /// Called on the owner's thread once the backend has loaded, or failed to. Until then GLib may be
    /// registering its types on the loading thread.
    std::function<void()> loaded;

private:
    void loadBackend();

    QThread thread_;
};

} // namespace pelorin
