#include "core/Configuration.h"

#include "core/Activity.h"
#include "core/Identity.h"
#include "core/Json.h"
#include "core/WebHost.h"
#include "platform/BuildSettings.h"
#include "qx/globals/Globals.h"

namespace pelorin {
namespace {

Millis pauseAfter(int failures)
{
    if (failures <= 10)
        return 500ms;
    return failures <= 20 ? 5s : 60s;
}

} // namespace

Configuration::Configuration(Needs needs)
    : veskchallenge(needs.settings.placeholderReportKey)
    , use_(needs)
    , retry_(needs.clock)
{}

void Configuration::checkVersion()
{
    retry_.stop();
    ischeckversionwhenactive_ = !use_.activity.isactive;
    if (ischeckversionwhenactive_)
        return;

    use_.identity.getUniqueIdFromANE();
    use_.identity.getUniqueId();
    if (isStartUpWaiting_)
        emit startUpRequestSent();
    use_.http.send({.address = use_.host.api("/checkversion?") + QString::fromLatin1(encodeForm(query()))},
                   this,
                   {.complete = [this](const QByteArray &body) { completeCheckVersionHandler(body); },
                    .failed = [this](int) { loaderIOErrorHandlerCheckVersion(); }});
}

void Configuration::checkVersionIfDeferred()
{
    if (ischeckversionwhenactive_)
        checkVersion();
}

void Configuration::checkVersionAfresh()
{
    forgetAnswer();
    checkversioncount_ = 0;
    checkVersion();
}

FormFields Configuration::query()
{
    const Caller caller = takeCaller();
    FormFields fields{{"version", build::currentVersion}, {"installid", use_.identity.installid}};
    if (caller.islogin)
        fields += FormFields{{"email", caller.email}, {"loginuserid", caller.loginuserid}};
    fields += FormFields{{"uniqueId", use_.identity.uniqueId}, {"store", build::store}};
    if (caller.login_call)
        fields.emplaceBack("login_call", "true");
    return fields + FormFields{{"app", build::app}, {"veskapp", "true"}};
}

void Configuration::completeCheckVersionHandler(const QByteArray &body)
{
    emit replyArrived();
    const std::optional<QJsonValue> reply = json::parse(body);
    if (!reply && !body.isEmpty()) {
        loaderIOErrorHandlerCheckVersion();
        return;
    }

    ischeckversion_ = true;
    checkversioncount_ = 0;
    retry_.stop();
    if (reply)
        apply(*reply);
    else
        use_.host.loaderIOErrorHandlerSilent();
    if (std::exchange(isStartUpWaiting_, false))
        emit firstAnswered();
}

void Configuration::loaderIOErrorHandlerCheckVersion()
{
    use_.host.loaderIOErrorHandlerSilent();
    if (!ischeckversion_)
        retry_.start(pauseAfter(++checkversioncount_), [this] { checkVersion(); });
}

void Configuration::apply(const QJsonValue &reply)
{
    const QString country = reply["client_country_code"].toString();
    setCountryCode(country.isEmpty() ? use_.identity.getCountryCode() : country);
    emit mapProvidersArrived(reply["mapproviders"]);
    veskchallenge = reply["challenge"].toString();

    if (const QJsonValue captcha = reply["loginHasCaptcha"]; json::isSet(captcha)) {
        useCaptchaLogin = useCaptchaRegister = json::isTrue(captcha);
        loginAutomaticallyWithoutCaptcha = !useCaptchaLogin;
    }
    if (const QString page = reply["cfn"].toString(); !page.isEmpty())
        captchaFileNameEncrypted = page;
    emit applied();
}

const QString &Configuration::countryCode() const
{
    return use_.global.countryCode;
}

void Configuration::setCountryCode(const QString &code)
{
    use_.global.countryCode = code;
}

} // namespace pelorin
