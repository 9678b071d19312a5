#pragma once

#include "platform/Http.h"

namespace qx {
struct Globals;
}

namespace pelorin {

class WebHost;

/// What the requests about the user's account have in common: host, headers, cache-busters and a loader.
class AccountRequests
{
public:
    struct Needs {
        Clock &clock;
        HttpClient &http;
        const WebHost &host;
        const qx::Globals &global;
    };

    explicit AccountRequests(const Needs &needs);

    /// Both take a path on the web host, and carry the common headers.
    HttpRequest get(const QString &path) const;
    HttpRequest post(const QString &path, const FormFields &fields) const;
    /// A fresh number from 1 to \a maximum, which keeps caches from answering.
    QString cacheBuster(int maximum = 10'000) const;

    /// Serves login, logout, registration and password recovery, so each of them cancels the others.
    HttpLoader urlLoaderLogin;

private:
    Needs use_;
};

/// Marks a form as the app's.
inline const FormFields::value_type isMobileField{"is_mobile", "1"};

} // namespace pelorin
