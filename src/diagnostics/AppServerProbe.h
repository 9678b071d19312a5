#pragma once

#include "platform/Http.h"

namespace pelorin {

class WebHost;

/// Finds out which of the service's machines answers, from the cookie that it offers a stranger.
class AppServerProbe : public QObject
{
public:
    AppServerProbe(Clock &clock, HttpClient &http, const WebHost &host);

    /// Sends no cookie and keeps none. A failure goes unnoticed.
    void debugServerCall();
    /// A cookie's value, so it is never shown. Empty when the last answer set none.
    const QString &debugAppServer() const { return debugAppServer_; }

private:
    void httpStatusHandler(const HttpHeaders &headers);

    Clock &clock_;
    HttpClient &http_;
    const WebHost &host_;
    QString debugAppServer_;
};

/// The value of the cookie in the text of a Set-Cookie header.
QString parseCake(const QString &header);

} // namespace pelorin
