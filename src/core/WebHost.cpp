#include "core/WebHost.h"

#include "core/OptionStore.h"
#include "platform/BuildSettings.h"
#include "platform/Http.h"

namespace pelorin {

WebHost::WebHost(const BuildSettings &settings, OptionStore &store)
    : myurl(settings.webHost)
{
    store.keep("islog", islog);
    store.readOnly("logUrl", logUrl);
    store.onSave("logUrl", [this] { return islog ? logUrl : QString(); });
    QObject::connect(&store, &OptionStore::loaded, [this] { applyLogUrl(); });
}

void WebHost::applyLogUrl()
{
    if (std::exchange(islog, false) && isWebAddress(QUrl(logUrl)))
        myurl = logUrl;
}

} // namespace pelorin
