/*
 * Rebuilds an address from its scheme, host and port alone, dropping port 443 for https and 80
 * otherwise.
 */
#include "platform/WebView.h"

namespace pelorin {

QString originOf(const QUrl &url)
{
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    if (const int usualPort = url.scheme() == "https" ? 443 : 80; url.port() != usualPort)
        origin.setPort(url.port());
    return origin.toString(QUrl::FullyEncoded);
}

} // namespace pelorin
