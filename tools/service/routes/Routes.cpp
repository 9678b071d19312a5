/*
 * Maps requests to handlers through one table. identify matches the path and stores the route with
 * its arguments; dispatch, which must come after it, finds the entry by that route, checks method
 * and headers, and calls the handler. Refusals in dispatch throw Malformed, as the handlers' own
 * checks do.
 */
#include "service/routes/Routes.h"

#include "service/routes/Checks.h"

#include <QRegularExpression>
#include <QUrl>

namespace pelorin::standin {
namespace {

/// Whether a request carries the app's common headers.
enum class Headers { Common, Bare, Either };

// path and method are regular expressions that must match in full, so "GET|HEAD" allows either
// method. A dot meant literally needs a backslash.
struct Entry {
    Route route;
    const char *method;
    const char *path;
    Headers headers;
    Handler *serve;
};

using enum Headers;
// identify takes the first entry whose path fits, so a broader pattern must stand after a narrower
// one. A plain group becomes an argument that handlers read by position, while (?: ) groups
// without adding one; a new plain group would shift those after it. A route belongs in one entry,
// since dispatch stops at the first that has it.
constexpr Entry entries[] = {
    {Route::Root, "GET|HEAD", "/", Either, servePage},
    {Route::Page, "GET", R"(/en/p/[-a-z]+|/en/users/resetpass|/favicon\.ico)", Either, servePage},
    {Route::CaptchaPage, "GET", R"(/files/mobileCaptcha/\w+\.html)", Either, serveCaptchaPage},
    {Route::Configuration, "GET", "/mob/checkversion", Bare, serveConfiguration},
    {Route::Login, "POST", R"(/en/users/ajax_login/cache:\d+)", Common, serveLogin},
    {Route::Logout, "GET", R"(/en/users/logout/cache:\d+)", Common, serveLogout},
    {Route::SessionCheck, "GET", "/mob/checkloggedin", Bare, serveSessionCheck},
    {Route::Services, "POST", R"(/en/ajax_user_settings/get_user_settings/cache:\d+)", Common, serveServices},
    {Route::Register, "POST", "/en/users/register", Common, serveRegister},
    {Route::SocialAuthenticate, "POST", "/en/users/social_authenticate", Common, serveSocialAuthenticate},
    {Route::CreateAccount, "POST", "/en/users/create_account", Common, serveCreateAccount},
    {Route::PasswordReset, "POST", "/en/users/request_password_reset", Common, servePasswordReset},
    {Route::DeleteAccount, "POST", "/en/users/delete", Common, serveDeleteAccount},
    {Route::Position, "POST", "/mob/send_vesk_data", Bare, servePosition},
    {Route::Static, "POST", "/mob/send_vesk_static_data", Bare, serveStatic},
    {Route::RegisterVessel, "POST", "/mob/register_vessel", Bare, serveRegisterVessel},
    {Route::AccountVessel, "GET", "/mob/getPelorinUserData/([^/]+)", Bare, serveAccountVessel},
    {Route::VesselSearch, "GET", R"(/mob/search_json(?:/(\d+))?)", Common, serveVesselSearch},
    {Route::GlobalSearch, "GET", "/en/global_search/search", Common, serveGlobalSearch},
    {Route::Nearby, "GET", "/mob/nearme_enhanced_json/nearlon:0/nearlat:0/distance:1/limit:5/show_type:S_P/",
     Bare, serveNearby},
    {Route::OverWater, "GET", R"(/static/([-.\de]+),([-.\de]+),(\d\d?)/(\d{1,3})x(\d{1,3}))", Bare,
     serveOverWater},
    {Route::Tile, "GET", R"(/tiles/(?:256|512)/(-?\d+)/(-?\d+)/(-?\d+)\.png)", Either, serveTile},
    {Route::OAuthAuthorize, "GET", "/oauth/authorize", Either, serveOAuthAuthorize},
    {Route::OAuthToken, "POST", "/oauth/token", Bare, serveOAuthToken},
};

} // namespace

void identify(Request &request)
{
    for (const Entry &entry : entries) {
        const QRegularExpression path(QRegularExpression::anchoredPattern(QString::fromLatin1(entry.path)));
        if (const QRegularExpressionMatch match = path.match(request.path); match.hasMatch()) {
            request.route = entry.route;
            // mid(1) drops the match of the whole path. Decoding comes after matching, so an
            // argument can hold an encoded slash: "A%2FB" fits [^/]+ and arrives as "A/B".
            for (const QString &argument : match.capturedTexts().mid(1))
                request.arguments.append(QUrl::fromPercentEncoding(argument.toLatin1()));
            // If no entry fits, the loop runs out and leaves route and arguments as they were.
            return;
        }
    }
}

Answer dispatch(const Request &request, Backend &backend)
{
    const auto *entry = std::ranges::find(entries, request.route, &Entry::route);
    // Must come before entry is used, since a route that the table lacks leaves it at the end.
    require(entry != std::end(entries), "no such path");
    require(matches(request.method, entry->method), "wrong method");
    // Either skips the check; Common demands the app's headers and Bare refuses them.
    if (entry->headers != Either)
        requireCommonHeaders(request, entry->headers == Common);
    return entry->serve(request, backend);
}

} // namespace pelorin::standin
