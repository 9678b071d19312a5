/*
 * Collects the address, password and names for a new account, checks them together with the shared
 * registration choices, and posts them. Each change redraws the form with fresh checks, and a
 * submit uses the same checks. A complete form then goes through a captcha, if the configuration
 * asks for one and no token is held, before the request is sent. Success emits the address and
 * password, while every failure ends in doRegisterFailed, which drops the captcha token.
 */
#include "account/registration/EmailForm.h"

#include "account/AccountRequests.h"
#include "account/Captcha.h"
#include "account/FormErrors.h"
#include "account/WebSession.h"
#include "core/Configuration.h"
#include "core/Identity.h"
#include "core/Json.h"
#include "core/WebHost.h"
#include "dialogs/DialogView.h"
#include "format/Texts.h"
#include "services/analytics/Analytics.h"
#include "ui/WebPages.h"
#include "ui/screen/StatusIndicator.h"

namespace pelorin {

// The password entry receives a function, not a value, so it can follow isViewPassword_ as the
// user toggles it.
EmailForm::EmailForm(const Needs &needs)
    : use_(needs)
    , email_(needs.entries, {emailFormId, "stRegisterEmailNew", "bEmail", "email_text", Keyboard::Email})
    , password_(needs.entries, {emailFormId, "stRegisterPasswordNew", "bPassword", "password_text",
                                Keyboard::Default, [this] { return !isViewPassword_; }})
    , firstName_(needs.entries, {emailFormId, "stRegisterFirstNameNew", "bFirstName", "firstname_text"})
    , lastName_(needs.entries, {emailFormId, "stRegisterLastNameNew", "bLastName", "lastname_text"})
{
    // The dialog's setUp draws nothing directly. It has the choices adopt this dialog, which emits
    // changed, and that signal leads to showRegisterNewEmail.
    use_.dialogs.define({
        .id = emailFormId,
        .background = true,
        .nextOpensWithoutFade = true,
        .holdsFrameRate = true,
        .fields = {email_.placement(), password_.placement(), firstName_.placement(), lastName_.placement()},
        .setUp = [this] { use_.choices.adoptOpenForm(); },
        .taps = taps(),
    });
    connect(&use_.choices, &RegistrationChoices::changed, this, &EmailForm::showRegisterNewEmail);
    followEntries();
}

TapTable EmailForm::taps()
{
    RegistrationChoices &choices = use_.choices;
    TapTable table{
        {"fasaUp.bClose", use_.dialogs.closeLater()},
        {"fasaUp.bBack", after(tapDelay, [this] { emit backRequested(); })},
        {"fasaDown.bCreateAccount", after(RegistrationChoices::submitDelay, [this] { doRegisterNew(); })},
        use_.errors.tapEntry(),
        choices.choice("bPasswordShowHide", [this] { isViewPassword_ = !isViewPassword_; }),
        email_.tapEntry(),
        password_.tapEntry(),
        firstName_.tapEntry(),
        lastName_.tapEntry(),
        choices.choice("bTerms", [this] { isterms_ = !isterms_; }),
        choices.choice("bTermsMore",
                       [this] {
                           use_.analytics.sendMenuAnalytics("terms");
                           use_.pages.doTerms();
                       }),
        choices.choice("bUserAgreement", [this] { use_.pages.doUser(); }),
        choices.choice("bPrivacyPolicy", [this] { use_.pages.doPrivacy(); }),
    };
    // The rows for country, state, subscription and type of use belong to RegistrationChoices and
    // act on its state, so they are appended here instead of being written again.
    std::ranges::move(choices.taps(), std::back_inserter(table));
    return table;
}

/// Enter leads from each entry to the next.
void EmailForm::followEntries()
{
    // Four entries give three links: e-mail to password, password to first name, first name to
    // last name. Enter in the last name leads nowhere.
    FormEntry *previous = nullptr;
    for (FormEntry *entry : entries()) {
        connect(entry, &FormEntry::changed, this, &EmailForm::showRegisterNewEmail);
        if (previous) {
            connect(previous, &FormEntry::entered, this, [this, entry] {
                use_.entries.clock.after(FormEntry::enterPause, entry, [entry] { entry->edit(); });
            });
        }
        previous = entry;
    }
}

void EmailForm::startRegisterNewEmail()
{
    for (FormEntry *entry : entries()) {
        entry->reset();
        entry->setText({});
    }
    isterms_ = isViewPassword_ = false;
    // The values are reset before the dialog opens, because opening it draws them.
    use_.choices.reset(use_.identity.getCountryCode());
    use_.dialogs.showMessage(emailFormId);
}

void EmailForm::showRegisterNewEmail()
{
    // The shared choices can emit changed while another dialog is open. This form is drawn again
    // when its setUp next runs.
    if (!use_.dialogs.isOpen(emailFormId))
        return;
    // Back leads to the chooser, which exists only while social login is supported. Without it,
    // back would just open this form again.
    use_.dialogs["fasaUp"].set("showsBack", use_.session.isSocialLoginSupported);
    for (const FormEntry *entry : entries())
        entry->draw();
    use_.dialogs["bPasswordShowHide"].setOn(isViewPassword_);
    use_.dialogs["bTerms"].setOn(isterms_);
    use_.choices.draw(checks());
}

RegistrationChoices::Checks EmailForm::checks() const
{
    // The order matters, because submit scrolls to the first check that fails. With an empty
    // address and unticked terms, the form scrolls to bEmail.
    RegistrationChoices::Checks checks{
        {"bEmail", isValidEmail(email_.text())},
        {"bPassword", isValidPassword(password_.text())},
        {"bFirstName", !firstName_.text().isEmpty()},
        {"bLastName", !lastName_.text().isEmpty()},
    };
    checks.append(use_.choices.checks());
    checks.append(RegistrationChoices::Check{"termsRedBack", isterms_});
    return checks;
}

void EmailForm::doRegisterNew()
{
    if (!use_.choices.submit(emailFormId, checks()))
        return;
    // A token that is already held goes straight into the request. This also ends the loop after a
    // solved captcha, when doRegisterNew runs a second time.
    if (use_.configuration.useCaptchaRegister && use_.captcha.captchaToken.isEmpty())
        use_.captcha.openCaptcha([this] { continueRegisterNew(); });
    else
        myregister();
}

void EmailForm::continueRegisterNew()
{
    // The form must be open again before the second submit, which sets busy or shows errors only
    // on an open form. If the captcha gave no token, the user is simply back at the form and
    // nothing is sent.
    use_.dialogs.showMessage(emailFormId);
    if (!use_.captcha.captchaToken.isEmpty())
        doRegisterNew();
}

void EmailForm::myregister()
{
    const QString email = email_.text();
    const QString password = password_.text();
    // The form has a single password entry, so its text fills both the password and the repeat
    // field.
    const FormFields form{
        {"EMAIL", email},
        {"PASSWORD", password},
        {"repeat_PASSWORD", password},
        {"first_name", firstName_.text()},
        {"last_name", lastName_.text()},
        {"g_recaptcha_response", use_.captcha.captchaToken},
    };
    use_.indicator.showLoadingClip(Loading::Loading);
    AccountRequests &requests = use_.requests;
    // By the time of the answer, the form may hold something else.
    const auto complete = [=, this](const QByteArray &body) {
        completeRegisterHandler(body, email, password);
    };
    const bool isSent = requests.urlLoaderLogin.load(
        requests.post("/en/users/register?cache=" + requests.cacheBuster(), form + use_.choices.fields()),
        {.complete = complete, .failed = [this](int) { loaderIOErrorHandlerRegister(); }});
    // A request that could not be started is reported just like one that failed on the way.
    if (!isSent)
        loaderIOErrorHandlerRegister();
}

void EmailForm::completeRegisterHandler(const QByteArray &body, const QString &email, const QString &password)
{
    const std::optional<QJsonValue> reply = json::parse(body);
    if (!reply) {
        loaderIOErrorHandlerRegister();
    } else if ((*reply)["val"].toString() == "success") {
        use_.indicator.showLoadingClip(Loading::Off);
        use_.analytics.sendRegisterProviderAnalytics("email");
        use_.analytics.sendRegisterAnalytics("success");
        emit registered(email, password);
    } else {
        // The service's own message is passed on. If it is missing or empty, doRegisterFailed puts
        // in a general text.
        doRegisterFailed((*reply)["message"].toString());
    }
}

void EmailForm::loaderIOErrorHandlerRegister()
{
    use_.host.loaderIOErrorHandlerSilent();
    doRegisterFailed();
}

void EmailForm::doRegisterFailed(const QString &message)
{
    use_.indicator.showLoadingClip(Loading::Off);
    // An empty token makes the next submit open the captcha again, where the configuration
    // requires one, instead of sending the old token twice.
    use_.captcha.captchaToken.clear();
    use_.analytics.sendRegisterAnalytics("failed");
    use_.errors.show(message.isEmpty() ? QStringLiteral("Could not complete registration") : message);
}

} // namespace pelorin
