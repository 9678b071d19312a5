/*
 * Serves accounts and sessions: registration, login by password or Google token, sign-in checks,
 * password reset and deletion. Handlers check the fields of a request first, where a breach throws
 * Malformed, and then answer failures such as a wrong password as ordinary replies. They share the
 * accounts in Backend and its sessions, which map a session key to an e-mail. A newcomer from
 * Google needs two requests in order: serveSocialAuthenticate opens a session for the vouched
 * e-mail, and serveCreateAccount then accepts that e-mail alone.
 */
#include "service/routes/Checks.h"
#include "service/routes/Routes.h"
#include "service/routes/Sessions.h"

namespace pelorin::standin {
namespace {

constexpr char emailPattern[] = ".+@.+";
/// What the scripted device puts before an e-mail address to make an ID token.
constexpr char scriptedTokenPrefix[] = "scripted-id-token:";

/// The fields that both ways of making an account share.
void requireNewAccount(const Request &request, QList<FieldRule> rules)
{
    requireFields(request.query, {{"cache", digits}});
    // requireFields refuses a name that has no rule, so the caller's own fields and the shared
    // ones must be checked as one list.
    rules.append({{"EMAIL", emailPattern},
                  {"first_name"},
                  {"last_name"},
                  {"COUNTRY", "[A-Z]{2}"},
                  {"STATE"},
                  {"Terms", "Terms"},
                  {"newsletters", "0|1"},
                  {"type_of_use", "[1-3]", FieldRule::Optional},
                  {"store", "google"},
                  {"app", "vesk"},
                  isMobile});
    requireFields(request.form, rules);
}

Account &addAccount(const Fields &form, Backend &backend)
{
    return backend.addAccount(form["EMAIL"], form["PASSWORD"], form["first_name"] + ' ' + form["last_name"]);
}

// Passes at once unless the configuration demands a captcha; then the form must carry the token
// that serveCaptchaPage puts in its button.
bool passesCaptcha(const Request &request, const Backend &backend)
{
    return !backend.configuration["loginHasCaptcha"].toBool()
           || request.form["g_recaptcha_response"] == backend.captchaToken;
}

// Accepts a token that issueIdToken recorded for this very e-mail, or the scripted form:
// "scripted-id-token:a@b" vouches for a@b. An unknown token looks up as an empty text, which
// cannot equal the e-mail, because the caller's pattern demands at least three characters.
bool vouchesFor(const QString &idToken, const QString &email, const Provider &provider)
{
    return provider.idTokens.value(idToken) == email || idToken == scriptedTokenPrefix + email;
}

Answer decline(const QString &message)
{
    return Answer::json({{"val", "error"}, {"message", message}});
}

Answer welcome(const Account &account, Backend &backend)
{
    const Answer answer = Answer::json({
        {"val", "success"},
        {"email", account.email},
        {"plan_name", account.plan},
        {"user", account.name},
        {"userid", account.userId},
        {"settings", QJsonObject{{"ALERTS_AUTOADD", "0"}}},
    });
    // The session is tied to the e-mail, not to the Account, so later requests look the account up
    // afresh.
    return openSession(answer, account.email, backend);
}

} // namespace

Answer serveLogin(const Request &request, Backend &backend)
{
    const Fields &form = request.form;
    requireFields(form, {{"email"}, {"password"}, {"cache", digits}, {"g_recaptcha_response"}, isMobile});
    const Account *account = backend.account(form["email"]);
    // An account without a password cannot log in here, even if the form sends an empty one. An
    // unknown e-mail and a wrong password get the same answer, and both come before the captcha is
    // looked at.
    if (!account || account->password.isEmpty() || account->password != form["password"])
        return decline("Wrong e-mail or password");
    return passesCaptcha(request, backend) ? welcome(*account, backend) : decline("Captcha failed");
}

Answer serveLogout(const Request &request, Backend &backend)
{
    // Removing a key that is not in the map does nothing, so signing out twice gives the same
    // page.
    backend.sessions.remove(sessionOf(request));
    return {"<h1>Signed out</h1>"};
}

Answer serveSessionCheck(const Request &request, Backend &backend)
{
    requireFields(request.query, {{"_", digits}});
    return Answer::json({{"result", signedIn(request, backend) ? "success" : "error"}});
}

Answer serveServices(const Request &request, Backend &backend)
{
    requireFields(request.form, {isMobile});
    const Account *account = signedIn(request, backend);
    // A visitor who is not signed in gets empty options and no services member, not an error.
    if (!account)
        return Answer::json({{"options", QJsonObject()}});
    return Answer::json(
        {{"options", QJsonObject{{"user_id", account->userId}}}, {"services", account->services}});
}

Answer serveRegister(const Request &request, Backend &backend)
{
    const Fields &form = request.form;
    requireNewAccount(request, {{"PASSWORD", ".{6,}"}, {"repeat_PASSWORD"}, {"g_recaptcha_response"}});
    // Differing passwords throw Malformed, while a failed captcha or a taken e-mail is declined in
    // JSON.
    require(form["PASSWORD"] == form["repeat_PASSWORD"], "the passwords differ");
    if (!passesCaptcha(request, backend))
        return decline("Captcha failed");
    if (backend.account(form["EMAIL"]))
        return decline("This e-mail is already registered");
    addAccount(form, backend);
    // No session is opened, unlike in serveCreateAccount; the new user still has to log in.
    return Answer::json({{"val", "success"}});
}

Answer serveSocialAuthenticate(const Request &request, Backend &backend)
{
    const Fields &form = request.form;
    requireFields(form, {{"token", ".+"}, {"email", emailPattern}, {"provider", "Google"}, isMobile});
    if (!vouchesFor(form["token"], form["email"], backend.provider))
        return Answer::json({{"status", "error"}, {"code", "ERR2"}});
    if (const Account *account = backend.account(form["email"]))
        return welcome(*account, backend);
    // The token is good but no account exists. The session opened along with ERR1 is what
    // serveCreateAccount later compares with the e-mail in its form.
    return openSession(Answer::json({{"status", "error"}, {"code", "ERR1"}}), form["email"], backend);
}

Answer serveCreateAccount(const Request &request, Backend &backend)
{
    requireNewAccount(request, {});
    const QString email = request.form["EMAIL"];
    // A session for a@b cannot create an account for c@d, and a second attempt for a@b fails
    // because the account then exists.
    if (backend.sessions.value(sessionOf(request)) != email || backend.account(email))
        return decline("Sign in with Google first");
    return welcome(addAccount(request.form, backend), backend);
}

Answer servePasswordReset(const Request &request, Backend &backend)
{
    requireFields(request.query, {{"cache", digits}});
    requireFields(request.form, {{"email"}, {"store", "google"}, isMobile});
    // The status tells whether the e-mail has an account; no password is changed.
    return Answer::json({{"status", backend.account(request.form["email"]) ? "success" : "error"}});
}

Answer serveDeleteAccount(const Request &request, Backend &backend)
{
    constexpr char password[] = "data[user_deletion][password]";
    requireFields(request.query, {{"_", digits}});
    requireFields(request.form, {{"data[user_deletion][reasoning]", "[0-5]"},
                                 {"data[user_deletion][sub_reasoning]", "[0-2]", FieldRule::Optional},
                                 {"data[user_deletion][reasoning_description]"},
                                 {"data[user_deletion][not_interested_reasoning_description]"},
                                 {"data[user_deletion][went_wrong_description]"},
                                 {password},
                                 {"_method", "POST"},
                                 {"agreeToDelete", "on"},
                                 {"contactSupport", "on", FieldRule::Optional}});
    const Account *account = signedIn(request, backend);
    // An account without a password is deleted whatever the password field holds; for others it
    // must match. A refusal is a page with the busy indicator, not an error status.
    if (!account || (!account->password.isEmpty() && account->password != request.form[password]))
        return {R"(<div id="busy-indicator" style="display:block;"></div>)"};

    // Copied before the removals, since account may dangle once its entry is gone and both lambdas
    // still need the e-mail. Every session of this e-mail ends, not just the one that sent the
    // request.
    const QString email = account->email;
    backend.accounts.removeIf([&](const Account &each) { return each.email == email; });
    backend.sessions.removeIf([&](QMap<QString, QString>::iterator each) { return each.value() == email; });
    return {"<h1>Account deleted</h1>"};
}

} // namespace pelorin::standin
