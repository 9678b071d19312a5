#pragma once

#include "core/Build.h"

namespace pelorin {

class OptionStore;
struct BuildSettings;

/// Where the service is, and how often it has failed.
class WebHost
{
public:
    /// The path prefix of the mobile API.
    static inline const QString myurladd = QStringLiteral("/mob");

    WebHost(const BuildSettings &settings, OptionStore &store);

    /// The address of \a path, such as "/checkversion", in the mobile API.
    QString api(const QString &path) const { return myurl + myurladd + path; }
    /// For every failed request that the user is not told of.
    void loaderIOErrorHandlerSilent() { ++serverErrosCountForAnalytics; }

    /// The base of every request, without a trailing slash.
    QString myurl;
    /// The hidden log mode. Every launch switches it off.
    bool islog = false;
    /// A host that the debug console chose. Saved while the log mode is on, it serves the next launch only.
    QString logUrl;
    int serverErrosCountForAnalytics = 0;

private:
    void applyLogUrl();
};

} // namespace pelorin
