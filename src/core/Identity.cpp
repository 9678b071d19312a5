#include "core/Identity.h"

#include "core/Build.h"
#include "core/OptionStore.h"
#include "format/Numbers.h"
#include "platform/BuildSettings.h"
#include "qx/globals/Globals.h"

#include <QCryptographicHash>

#include <algorithm>

namespace pelorin {
namespace {

/// The digest, read as one number, modulo 97: any single wrong digit changes it.
QString checkDigits(const QByteArray &digest)
{
    int remainder = 0;
    for (const char byte : digest)
        remainder = (remainder * 256 + quint8(byte)) % 97;
    return QString::number(remainder).rightJustified(2, u'0');
}

/// What setInstallId() makes, and the empty text that an earlier version could leave: the service takes no
/// other, so a damaged one would keep the app from its configuration for good.
bool isInstallId(const QString &text)
{
    if (text.isEmpty())
        return true;
    const QStringView digits = QStringView(text).sliced(text.startsWith(u'-') ? 1 : 0);
    return !digits.isEmpty() && digits.size() <= 40
           && std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

Identity::Identity(Needs needs)
    : use_(needs)
{
    use_.store.onLoad("installid", [this](const QJsonValue &stored) {
        if (stored.isString() && isInstallId(stored.toString()))
            installid = stored.toString();
        else
            setInstallId();
    });
    use_.store.writeOnly("installid", installid);
}

void Identity::setInstallId()
{
    const int suffix = randomNumber(use_.clock, 10000, 99999);
    installid = QString::number(use_.clock.now().toMSecsSinceEpoch()) + QString::number(suffix);
}

void Identity::detectOS()
{
    const DeviceFacts facts = use_.info.facts();
    if (facts.osDescription.contains(u"Linux")) {
        myOS = "Android";
        properties = use_.info.properties();
    }
    properties.device_product_brand = facts.brand;
    properties.device_product_model = facts.model;
}

void Identity::getFpt()
{
    const QByteArray digest = QCryptographicHash::hash(uniqueId.toUtf8(), QCryptographicHash::Md5);
    fpt = build::storeCode + QString::fromLatin1(digest.toHex()) + checkDigits(digest);
}

void Identity::getHeaders()
{
    use_.global.headers = {
        {"X-Requested-With", "XMLHttpRequest"},
        {"Vessel-Image", fpt.toUtf8()},
        {"Referer", use_.settings.webHost.toUtf8()},
        {"app", build::app.toUtf8()},
        {"version", build::currentVersion.toUtf8()},
        {"is-mobile", "1"},
        {"is-cb", "1"},
    };
}

} // namespace pelorin
