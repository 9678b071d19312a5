#pragma once

#include <QDateTime>
#include <QJsonObject>

#include <optional>

namespace pelorin {

class OptionStore;

/// Options that nothing in the app changes: they go from launch to launch as they are, and only the
/// statistics and the analytics read some of them.
struct CarriedOptions {
    explicit CarriedOptions(OptionStore &store);
    Q_DISABLE_COPY_MOVE(CarriedOptions)

    int launchcounter = 0;
    std::optional<QDateTime> firstlaunchdate;
    std::optional<QDateTime> lastlaunchdate;
    std::optional<QString> appleSignInUser;
    std::optional<QJsonObject> credentialAppleToStore;
    QList<QJsonObject> gpsDataList;
    std::optional<QString> previousgpstimestamp;
    int lastgpscourse = 0;
    int previousgpscourse = 0;
    int note8counter = 0;
    int historyMax = 20;
};

} // namespace pelorin
