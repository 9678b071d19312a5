/*
 * Defines the account page and draws it from the web session, with one set of texts for a
 * signed-in user and another for a signed-out one. Logging out, the login dialog, copying the
 * address and the terms are started from here, while registration and deletion are only announced
 * by signals for others to act on.
 */
#include "settings/pages/AccountPage.h"

#include "account/LoginDialog.h"
#include "account/WebSession.h"
#include "core/Build.h"
#include "core/Identity.h"
#include "platform/Clipboard.h"
#include "services/analytics/Analytics.h"
#include "settings/drawer/SettingsDrawer.h"
#include "ui/WebPages.h"
#include "ui/screen/Toast.h"

namespace pelorin {

AccountPage::AccountPage(const Needs &needs)
    : use_(needs)
{
    use_.drawer.define({
        .name = "clipLogin",
        .title = "MY ACCOUNT",
        .scopes = {"login"},
        .render = [this](const View &page) { putClipLogin(page); },
        .taps = taps(),
    });
}

TapTable AccountPage::taps()
{
    const auto isSignedIn = [this] { return use_.session.islogin(); };
    // The button bLoginLogout has an entry for each state: logging out is bound to being signed
    // in, and the login has no condition of its own and so stands after it.
    return {
        {"bLoginLogout", after(tapDelay, [this] { use_.session.doLogoutNew(); }), isSignedIn},
        {"bLoginLogout", logIn()},
        {.control = "bCopyEmail", .steps = copyEmail(), .when = isSignedIn, .flashes = false},
        {"bRegister", after(tapDelay, [this] { emit registrationRequested(); })},
        {"bSettingsTerms", after(tapDelay, [this] { doTerms(); })},
        {"bDeleteAccount", after(tapDelay, [this] { emit deletionRequested(); })},
    };
}

/// A login from here is only a login: whatever once waited for one is forgotten.
TapSteps AccountPage::logIn()
{
    // Cleared at once, ahead of the delayed dialog, so that a login made there finds nothing left
    // to do.
    return atOnce([this] { use_.session.todoafterlogin = AfterLogin::Nothing; })
           + after(tapDelay, [this] { use_.loginDialog.showLogin(); });
}

TapSteps AccountPage::copyEmail()
{
    return atOnce([this] {
               // Copies the text that the page shows at the moment of the tap, so the clipboard
               // matches what the user sees. The pointer is tested because no page may be shown.
               if (const PageView *page = use_.drawer.shownPage())
                   use_.clipboard.setText(page->view()["latext"].text());
           })
           + after(tapDelay, [this] { use_.toast.showAndHideSimpleMessage("Email copied to clipboard"); });
}

void AccountPage::doTerms()
{
    use_.analytics.sendMenuAnalytics("terms");
    use_.web.doTerms();
}

void AccountPage::putClipLogin(const View &page) const
{
    // A line's name with its text for either state. The empty signed-in texts blank the invitation
    // to register once there is an account.
    struct Line {
        QString name;
        QString signedIn;
        QString signedOut;
    };
    const WebSession &session = use_.session;
    const Line lines[]{
        {"ltext", session.user().loginfullname, "You are not logged in"},
        {"loginLogout_label", "LOGOUT", "LOGIN"},
        {"noaccount_label", "", "No account yet?"},
        {"register_label", "", "REGISTER"},
    };
    for (const Line &line : lines)
        page[line.name].setText(session.islogin() ? line.signedIn : line.signedOut);
    // Signed in without an address to show, the line keeps the one that it had.
    if (!session.islogin() || !session.visibleUserEmail.isEmpty())
        page["latext"].setText(session.islogin() ? session.visibleUserEmail : QString());
    page["tversion"].setText(
        QStringList{build::appName, build::currentVersion, use_.identity.installid}.join(u' '));
    page.setOn(session.islogin());
}

} // namespace pelorin
