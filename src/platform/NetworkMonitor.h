#pragma once

#include <QObject>

namespace pelorin {

/// Tells when the device's connection to the network comes, goes or changes its kind.
class NetworkMonitor : public QObject
{
    Q_OBJECT

public:
    /// No notice comes before this call, and none for the state that is found then.
    virtual void start() = 0;

signals:
    void changed();
};

} // namespace pelorin
