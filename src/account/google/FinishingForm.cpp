#include "account/google/FinishingForm.h"

#include "account/AccountRequests.h"
#include "account/FormErrors.h"
#include "account/WebSession.h"
#include "account/registration/RegistrationChoices.h"
#include "core/Json.h"
#include "core/StoredLogin.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "services/analytics/Analytics.h"
#include "ui/screen/StatusIndicator.h"

namespace pelorin {
namespace {

constexpr char form[] = "registerNewFinishing";

} // namespace

FinishingForm::FinishingForm(const Needs &needs)
    : use_(needs)
    , urlLoaderRegisterSocial_(needs.http)
{
    TapTable taps{
        {"fasaUp.bClose", use_.dialogs.closeLater()},
        {"fasaUp.bBack", after(tapDelay, [this] { emit backRequested(); })},
        {"fasaDown.bSave", after(RegistrationChoices::submitDelay, [this] { doRegisterFinishingNew(); })},
        use_.errors.tapEntry(),
    };
    std::ranges::move(use_.choices.taps(), std::back_inserter(taps));
    use_.dialogs.define({
        .id = form,
        .background = true,
        .nextOpensWithoutFade = true,
        .holdsFrameRate = true,
        .setUp = [this] { use_.choices.adoptOpenForm(); },
        .taps = std::move(taps),
    });
    connect(&use_.choices, &RegistrationChoices::changed, this, &FinishingForm::showRegisterFinishing);
}

void FinishingForm::startRegisterFinishing(const GoogleProfile &profile)
{
    profile_ = profile;
    use_.choices.reset();
    use_.dialogs.showMessage(form);
}

void FinishingForm::showRegisterFinishing()
{
    if (!use_.dialogs.isOpen(form))
        return;
    if (!profile_.givenName.isEmpty())
        use_.dialogs.view().set("title", QString("Hello " + profile_.givenName));
    use_.choices.draw(use_.choices.checks());
}

void FinishingForm::doRegisterFinishingNew()
{
    if (use_.choices.submit(form, use_.choices.checks()))
        myregisterSocial();
}

void FinishingForm::myregisterSocial()
{
    use_.indicator.showLoadingClip(Loading::Loading);
    const FormFields person{
        {"EMAIL", profile_.email}, {"first_name", profile_.givenName}, {"last_name", profile_.familyName}};
    HttpRequest request = use_.requests.post("/en/users/create_account?cache=" + use_.requests.cacheBuster(),
                                             person + use_.choices.fields());
    request.cookies = true;
    const bool isSent = urlLoaderRegisterSocial_.load(
        request, {.complete = [this](const QByteArray &body) { completeRegisterSocialHandler(body); },
                  .failed = [this](int) { loaderIOErrorHandlerRegisterSocial(); }});
    if (!isSent)
        loaderIOErrorHandlerRegisterSocial();
}

void FinishingForm::completeRegisterSocialHandler(const QByteArray &body)
{
    use_.indicator.showLoadingClip(Loading::Off);
    const std::optional<QJsonValue> reply = json::parse(body);
    if (!reply) {
        use_.analytics.sendRegisterAnalytics("failed");
        loaderIOErrorHandlerRegisterSocial();
    } else if ((*reply)["val"].toString() == "success") {
        use_.analytics.sendRegisterProviderAnalytics(use_.stored.socialProvider);
        use_.session.visibleUserEmail = profile_.email;
        use_.session.loginUser(*reply);
    } else {
        registerFailedError((*reply)["message"].toString());
    }
}

void FinishingForm::loaderIOErrorHandlerRegisterSocial()
{
    use_.indicator.showLoadingClip(Loading::Off);
    use_.host.loaderIOErrorHandlerSilent();
    registerFailedError();
}

void FinishingForm::registerFailedError(const QString &message)
{
    use_.errors.show(message.isEmpty() ? QStringLiteral("Could not register")
                                       : QString("Error - " + message));
}

} // namespace pelorin
