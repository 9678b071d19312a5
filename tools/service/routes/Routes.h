#pragma once

/// The table of routes, and the functions that serve them.

#include "service/Backend.h"
#include "service/Message.h"

namespace pelorin::standin {

/// Fills in the route and the arguments that the request's path names.
void identify(Request &request);
/// Throws Malformed.
Answer dispatch(const Request &request, Backend &backend);

QJsonObject defaultConfiguration(const QString &address);

using Handler = Answer(const Request &request, Backend &backend);

Handler serveConfiguration;
Handler servePage, serveCaptchaPage;
Handler serveLogin, serveLogout, serveSessionCheck, serveServices, serveRegister, serveSocialAuthenticate,
    serveCreateAccount, servePasswordReset, serveDeleteAccount;
Handler servePosition, serveStatic;
Handler serveRegisterVessel, serveAccountVessel, serveVesselSearch, serveGlobalSearch, serveNearby;
Handler serveOverWater, serveTile;
Handler serveOAuthAuthorize, serveOAuthToken;

} // namespace pelorin::standin
