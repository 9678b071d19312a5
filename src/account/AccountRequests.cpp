#include "account/AccountRequests.h"

#include "core/WebHost.h"
#include "format/Numbers.h"
#include "qx/globals/Globals.h"

namespace pelorin {

AccountRequests::AccountRequests(const Needs &needs)
    : urlLoaderLogin(needs.http)
    , use_(needs)
{}

HttpRequest AccountRequests::get(const QString &path) const
{
    return {.address = use_.host.myurl + path, .headers = use_.global.headers};
}

HttpRequest AccountRequests::post(const QString &path, const FormFields &fields) const
{
    HttpRequest request = get(path);
    request.body = encodeForm(fields);
    return request;
}

QString AccountRequests::cacheBuster(int maximum) const
{
    return QString::number(randomNumber(use_.clock, 1, maximum));
}

} // namespace pelorin
