#include "core/CarriedOptions.h"

#include "core/OptionStore.h"

namespace pelorin {

CarriedOptions::CarriedOptions(OptionStore &store)
{
    store.keep("launchcounter", launchcounter);
    store.keep("firstlaunchdate", firstlaunchdate);
    store.keep("lastlaunchdate", lastlaunchdate);
    store.keep("appleSignInUser", appleSignInUser);
    store.keep("credentialAppleToStore", credentialAppleToStore);
    store.keep("gpsDataList", gpsDataList);
    store.keep("previousgpstimestamp", previousgpstimestamp);
    store.keep("lastgpscourse", lastgpscourse);
    store.keep("previousgpscourse", previousgpscourse);
    store.readOnly("note8counter", note8counter);
    store.onLoad("historyMax", [this](const QJsonValue &value) {
        if (const int stored = fromStored<int>(value).value_or(0); stored != 0)
            historyMax = stored;
    });
}

} // namespace pelorin
