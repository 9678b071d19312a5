/*
 * Builds the account components on the layers below and connects what their constructors do not
 * cover. The captcha follows the configuration and the screen, the session calls up the login
 * dialog by signal, and analytics receives two functions that read the login and the entitlements
 * at the time they are called. Those functions capture this object and refer to the stored login,
 * so both have to stay in place for as long as analytics may call them.
 */
#include "app/AccountAssembly.h"

#include "app/CoreAssembly.h"
#include "app/DialogsAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/UiAssembly.h"
#include "platform/Platform.h"

namespace pelorin {

AccountAssembly::AccountAssembly(const Platform &platform, CoreAssembly &core, UiAssembly &ui,
                                 DialogsAssembly &dialogs, ServicesAssembly &services)
    : requests({platform.clock, platform.http, core.host, core.global})
    , errors(dialogs.view, ui.toast)
    , captcha({platform.settings, platform.clock, platform.surface, platform.webView, platform.clipboard,
               core.host, core.configuration, core.measures, ui.governor, ui.router, ui.taps, ui.toast,
               dialogs.view, services.log, ui.stage.overlayLayer})
    , accountServices(
          {platform.clock, platform.http, platform.settings, core.host, requests, services.analytics})
    , session({platform.clock, platform.http, core.host, core.configuration, core.login, ui.layout, ui.toast,
               ui.indicator, dialogs.view, services.analytics, requests, accountServices, errors, captcha})
    , loginDialog({platform.surface, platform.clock, core.configuration, core.login, dialogs.view, errors,
                   captcha, session})
{
    QObject::connect(&core.configuration, &Configuration::applied, &captcha, &Captcha::setCaptchaFilename);
    QObject::connect(&ui.layout, &ScreenLayout::placeAllElementsAfterResize, &captcha,
                     &Captcha::fixNativeWebView);
    QObject::connect(&ui.layout, &ScreenLayout::mainScreenDue, &captcha, &Captcha::fixWebViewButtons);
    // The dialog is built from the session, so the session cannot be given the dialog in turn and
    // asks for it by signal.
    QObject::connect(&session, &WebSession::loginDialogDue, &loginDialog, &LoginDialog::showLogin);
    informAnalytics(services.analytics, core.login);
}

void AccountAssembly::informAnalytics(Analytics &analytics, const StoredLogin &stored)
{
    analytics.loginData = [this, &stored]() -> std::optional<Analytics::LoginData> {
        // Without a login there is no LoginData at all, which keeps "logged out" apart from a user
        // whose fields are empty.
        if (!session.islogin())
            return std::nullopt;
        const WebSession::User &user = session.user();
        return Analytics::LoginData{user.loginuserid, user.loginaccount, user.isARlogin, user.loginautoalerts,
                                    stored.isLogoutRemember};
    };
    analytics.entitlements = [this]() -> std::optional<Analytics::Entitlements> {
        // No value until the services are loaded, which keeps "not known yet" apart from "not
        // entitled".
        if (!accountServices.isServicesLoaded())
            return std::nullopt;
        const AccountServices::Flags &flags = accountServices.flags();
        // Filled by position: two flags in the wrong order could still compile and would report
        // the wrong service.
        return Analytics::Entitlements{flags.service_nautical, flags.service_voyage_forecasts,
                                       flags.service_weather_extended, flags.service_density,
                                       flags.service_enthusiast};
    };
}

} // namespace pelorin
