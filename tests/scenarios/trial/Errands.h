#pragma once

#include "support/Sailing.h"

namespace pelorin::trial {

/// Every request that the app makes itself. Pages, the captcha page, map tiles and the OAuth provider are
/// fetched by the browser, the web view, the map and the desktop's sign-in, which the driver plays.
inline constexpr std::pair<standin::Route, const char *> everyRoute[]{
    {standin::Route::Root, "root"},
    {standin::Route::Configuration, "configuration"},
    {standin::Route::Login, "login"},
    {standin::Route::Logout, "logout"},
    {standin::Route::SessionCheck, "session check"},
    {standin::Route::Services, "services"},
    {standin::Route::Register, "registration"},
    {standin::Route::PasswordReset, "password reset"},
    {standin::Route::DeleteAccount, "deletion"},
    {standin::Route::SocialAuthenticate, "Google sign-in"},
    {standin::Route::CreateAccount, "account creation"},
    {standin::Route::Position, "position report"},
    {standin::Route::Static, "static report"},
    {standin::Route::RegisterVessel, "vessel registration"},
    {standin::Route::AccountVessel, "account's vessel"},
    {standin::Route::VesselSearch, "vessel search"},
    {standin::Route::GlobalSearch, "global search"},
    {standin::Route::Nearby, "nearby"},
    {standin::Route::OverWater, "over-water picture"},
};

/// A trial that sends the skipper on errands that reach every request of the app, whatever comes back,
/// and then looks at what the app stored.
class Errands : public Sailing
{
protected:
    /// A service that answers badly makes the app send what a strict service refuses; each trial judges
    /// the refusals itself.
    void TearDown() override {}

    /// Ties the app to the web host at \a address, which may stand in front of the stand-in.
    void useHost(const QString &address);

    /// Launches, and goes where each request of the app is made, taking whatever comes.
    void errands();
    /// Each round sets out as the skipper who is signed in, before the errands delete and create accounts.
    void signInAgain();

    /// Each voyage's stored points, by its journal.
    QHash<QString, QList<QJsonObject>> voyages();
    QJsonObject storedVessel();

    /// The commands of the errands that the app did not take.
    QStringList refused;

private:
    void tryTo(std::initializer_list<const char *> commands);
    void tryTo(const QString &command);
};

} // namespace pelorin::trial
