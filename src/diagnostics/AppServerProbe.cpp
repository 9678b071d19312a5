#include "diagnostics/AppServerProbe.h"

#include "core/WebHost.h"
#include "format/Numbers.h"

namespace pelorin {

AppServerProbe::AppServerProbe(Clock &clock, HttpClient &http, const WebHost &host)
    : clock_(clock)
    , http_(http)
    , host_(host)
{}

void AppServerProbe::debugServerCall()
{
    const QString address =
        host_.api("/nearme_enhanced_json/nearlon:0/nearlat:0/distance:1/limit:5/show_type:S_P/?_=")
        + QString::number(randomNumber(clock_, 1, 10'000'000));
    http_.send({.address = address, .cookies = false}, this,
               {.headers = [this](const HttpHeaders &headers) { httpStatusHandler(headers); }});
}

void AppServerProbe::httpStatusHandler(const HttpHeaders &headers)
{
    debugAppServer_.clear();
    for (const auto &[name, value] : headers) {
        // Qt joins the values of several such headers, a line each.
        if (name == "Set-Cookie")
            debugAppServer_ = parseCake(QString::fromLatin1(value).section(u'\n', -1));
    }
}

QString parseCake(const QString &header)
{
    const QString cookie = header.section(u';', 0, 0);
    return cookie.mid(cookie.indexOf(u'=') + 1);
}

} // namespace pelorin
