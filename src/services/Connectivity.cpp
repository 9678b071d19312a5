#include "services/Connectivity.h"

#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "platform/BuildSettings.h"
#include "platform/NetworkMonitor.h"
#include "services/analytics/Analytics.h"
#include "ui/screen/StatusIndicator.h"

namespace pelorin {
namespace {

constexpr QLatin1String offlineDialog{"nointernet"};
constexpr QLatin1String noServiceDialog{"noQXavailable"};

} // namespace

Connectivity::Connectivity(const Needs &needs)
    : use_(needs)
    , internetMonitor_(needs.clock, needs.http)
{
    const TapTable taps{{"bOK", use_.dialogs.closeLater()}};
    use_.dialogs.define({.id = offlineDialog, .taps = taps});
    use_.dialogs.define({.id = noServiceDialog, .background = true, .taps = taps});
    connect(&use_.network, &NetworkMonitor::changed, this, &Connectivity::onNetworkChange);
}

void Connectivity::start()
{
    use_.network.start();
    onNetworkChange();
}

void Connectivity::onNetworkChange()
{
    internetMonitor_.check(use_.host.myurl, [this](bool available) { netConnectivityQX(available); });
}

void Connectivity::netConnectivityQX(bool available)
{
    if (available)
        goOnline();
    else
        internetMonitor_.check(use_.settings.referenceHost, [this](bool found) { netConnectivity(found); });
}

void Connectivity::netConnectivity(bool available)
{
    if (available)
        goWithoutService();
    else
        goOffline();
}

void Connectivity::goOnline()
{
    if (use_.dialogs.isOpen(offlineDialog) || use_.dialogs.isOpen(noServiceDialog))
        use_.dialogs.doHideMessageClip();
    reach_ = Reach::Service;
    emit checked();
    use_.indicator.showOfflineMark(false);
}

/// Reports still cannot get through, so the offline mark and the reporting screens stay as they are.
void Connectivity::goWithoutService()
{
    if (!use_.dialogs.isOpen(noServiceDialog)) {
        use_.dialogs.showMessage(noServiceDialog);
        reach_ = Reach::Internet;
    }
    use_.analytics.sendNoQXServersAnalytics();
}

void Connectivity::goOffline()
{
    if (!use_.dialogs.isOpen(offlineDialog) && !isReporting())
        use_.dialogs.showMessage(offlineDialog);
    use_.analytics.sendNoInternetAnalytics();
    reach_ = Reach::Nothing;
    emit checked();
    use_.indicator.showOfflineMark(true);
}

} // namespace pelorin
