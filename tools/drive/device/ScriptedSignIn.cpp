/*
 * Plays the web view and the Google account service without a network. Starting up and sign-in
 * results come through the clock at a delay of zero, so callers get them only after their call has
 * returned.
 */
#include "drive/device/ScriptedSignIn.h"

#include "platform/BuildSettings.h"
#include "platform/Http.h"

namespace pelorin::drive {

ScriptedWebView::ScriptedWebView(Clock &clock)
    : clock_(clock)
{}

void ScriptedWebView::initialise(const QObject *owner, Action done)
{
    ++initialisations;
    clock_.after(0ms, owner, std::move(done));
}

bool ScriptedWebView::open(const QUrl &page, const QRect &place)
{
    // One call of initialise() is enough, even if its action has not run yet. A refused page
    // leaves the open one and its viewport as they were.
    if (!supported || initialisations == 0 || !isWebAddress(page))
        return false;
    url = page;
    viewport = place;
    return true;
}

void ScriptedWebView::loadAndPost(const QString &data)
{
    emit loaded();
    // Checked after the signal, because a listener may have closed the page.
    if (isOpen())
        emit messageReceived(data, originOf(url));
}

ScriptedGoogleIdentity::ScriptedGoogleIdentity(Clock &clock, const BuildSettings &settings)
    : settings_(settings)
    , outcome_(clock)
{}

GoogleProfile ScriptedGoogleIdentity::profile(const QString &email, const QString &givenName,
                                              const QString &familyName)
{
    return {email, givenName, familyName, "scripted-id-token:" + email};
}

bool ScriptedGoogleIdentity::setup()
{
    return !settings_.googleClientId.isEmpty();
}

void ScriptedGoogleIdentity::signIn()
{
    if (setup()) {
        ++choosersShown;
        // An empty choice also clears the remembered account, so cancelling ends in failed().
        remembered = choice;
    }
    signInSilently();
}

void ScriptedGoogleIdentity::signInSilently()
{
    // The account is copied now, so a later change of remembered does not alter this result; the
    // client id is checked again when the timer fires.
    outcome_.start(0ms, [this, found = remembered] {
        if (found && setup())
            emit signedIn(*found);
        else
            emit failed();
    });
}

void ScriptedGoogleIdentity::signOut()
{
    remembered.reset();
    outcome_.start(0ms, [this] { emit signedOut(); });
}

} // namespace pelorin::drive
