/*
 * Plays the other side of signing in: the web page, mostly by emitting the web view's signals, and
 * the account chooser, by setting or clearing its choice and its remembered profile. The page
 * commands go through openPage(), which refuses when no web view is open.
 */
#include "drive/Command.h"

namespace pelorin::drive {
namespace {

ScriptedWebView &openPage(Call &call)
{
    if (!call.device.webView.isOpen())
        throw Refusal("no web view is open");
    return call.device.webView;
}

void post(Call &call)
{
    // The origin is read first, since rest() takes all that follows, spaces included.
    const QString origin = call.arguments.word();
    emit openPage(call).messageReceived(call.arguments.rest(), origin);
}

GoogleProfile profile(Call &call)
{
    const QString email = call.arguments.word();
    const QString names = call.arguments.rest();
    // "One Two Three" splits into "One" and "Two Three"; with a single word the last argument is
    // empty.
    return ScriptedGoogleIdentity::profile(email, names.section(' ', 0, 0), names.section(' ', 1));
}

} // namespace

std::vector<Command> signInCommands()
{
    return {
        {"captcha", [](Call &call) { openPage(call).loadAndPost(call.arguments.rest()); }},
        {"page load", [](Call &call) { emit openPage(call).loaded(); }},
        {"page fail", [](Call &call) { emit openPage(call).failed("scripted failure"); }},
        {"page post", post},
        {"google choose", [](Call &call) { call.device.google.choice = profile(call); }},
        {"google cancel", [](Call &call) { call.device.google.choice.reset(); }},
        {"google remember", [](Call &call) { call.device.google.remembered = profile(call); }},
        {"google forget", [](Call &call) { call.device.google.remembered.reset(); }},
    };
}

} // namespace pelorin::drive
