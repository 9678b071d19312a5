// WebSession's checks, and the repair of a session that the service no longer knows.

#include "account/WebSession.h"

#include "account/AccountRequests.h"
#include "core/Configuration.h"
#include "core/Json.h"
#include "core/WebHost.h"

namespace pelorin {
namespace {

constexpr Millis fullCheckAbsence = 6h;
constexpr Millis lightCheckAbsence = 10min;
constexpr Millis repairDelay = 500ms;
constexpr int failedCheckLimit = 10;

} // namespace

void WebSession::checkAfterAbsence(Millis away)
{
    if (!islogin_ || away <= lightCheckAbsence)
        return;
    checklogincount_ = 0;
    if (away > fullCheckAbsence)
        checkLogin();
    else
        justCheckLogin();
}

void WebSession::checkLogin()
{
    const Action confirm = [this] {
        finishLogin();
        use_.configuration.checkVersionAfresh();
    };
    sendCheck(confirm, [this] { countFailedCheck(); });
}

void WebSession::justCheckLogin()
{
    const Action repairSilently = [this] {
        if (!use_.configuration.loginAutomaticallyWithoutCaptcha)
            return;
        issilentlogin = true;
        countFailedCheck();
    };
    sendCheck([] {}, repairSilently);
}

void WebSession::checkLoginVesk()
{
    checkBefore(AfterLogin::StartVesk);
}

void WebSession::checkLoginVeskRestoreCruise()
{
    if (islogin_) {
        checkBefore(AfterLogin::StartVesk);
        return;
    }
    awaitLogin(AfterLogin::StartVesk);
    isEndedByUser_ = false;
    loginWithStoredPassword();
}

void WebSession::checkLoginVeskRegister()
{
    checkBefore(AfterLogin::RegisterVesk);
}

void WebSession::checkBefore(AfterLogin action)
{
    if (!islogin_) {
        awaitLogin(action);
        emit loginDialogDue();
        return;
    }
    const Action proceed = [this, action] {
        checklogincount_ = 0;
        runAction(action);
    };
    sendCheck(proceed, [this, action] { countFailedCheck(action); });
}

/// A failure of the network says nothing about the session, so it runs neither action.
void WebSession::sendCheck(Action valid, Action invalid)
{
    const auto judge = [this, valid = std::move(valid),
                        invalid = std::move(invalid)](const QByteArray &body) {
        const std::optional<QJsonValue> reply = json::parse(body);
        if (!reply && !body.isEmpty())
            use_.host.loaderIOErrorHandlerSilent();
        if (isEndedByUser_)
            return;
        if (reply && (*reply)["result"].toString() == "success")
            valid();
        else
            invalid();
    };
    use_.http.send({.address = use_.host.api("/checkloggedin?_=") + use_.requests.cacheBuster(999'999'999)},
                   this,
                   {.complete = judge, .failed = [this](int) { use_.host.loaderIOErrorHandlerSilent(); }});
}

void WebSession::countFailedCheck(std::optional<AfterLogin> waiting)
{
    if (++checklogincount_ >= failedCheckLimit) {
        emit optionsChanged();
        return;
    }
    if (waiting)
        awaitLogin(*waiting);
    restartLogin();
}

void WebSession::awaitLogin(AfterLogin action)
{
    todoafterlogin = action;
    ++waitingActionNumber_;
}

void WebSession::runAction(AfterLogin action)
{
    if (isEndedByUser_)
        return;
    if (action == AfterLogin::StartVesk)
        emit startVeskDue();
    else if (action == AfterLogin::RegisterVesk)
        emit registerVeskDue();
}

void WebSession::restartLogin()
{
    if (isEndedByUser_)
        return;
    isforceloginafterlogout_ = true;
    use_.clock.after(repairDelay, this, [this] {
        // Once another repair has got as far as its login, this logout would be taken for the user's.
        if (isforceloginafterlogout_)
            sendLogout();
    });
}

void WebSession::refreshLogin()
{
    if (isEndedByUser_)
        return;
    isforceloginafterlogout_ = true;
    sendLogout();
}

} // namespace pelorin
