/*
 * Loads Qt's network backend on a separate thread, forwards its signals as changed() and then
 * reports back to the owner's thread.
 */
#include "platform/linux/desktop/SystemNetwork.h"

#include <QNetworkInformation>

namespace pelorin {

SystemNetwork::~SystemNetwork()
{
    // The thread must have finished before its QThread is destroyed.
    thread_.quit();
    thread_.wait();
}

void SystemNetwork::start()
{
    if (thread_.isRunning())
        return;
    // This object lives on the owner's thread, so without the direct connection loadBackend()
    // would be queued there.
    connect(&thread_, &QThread::started, this, &SystemNetwork::loadBackend, Qt::DirectConnection);
    thread_.start();
}

void SystemNetwork::loadBackend()
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const QNetworkInformation *information = QNetworkInformation::instance();
        connect(information, &QNetworkInformation::reachabilityChanged, this, &NetworkMonitor::changed);
        connect(information, &QNetworkInformation::transportMediumChanged, this, &NetworkMonitor::changed);
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (loaded)
                loaded();
        },
        Qt::QueuedConnection);
}

} // namespace pelorin
