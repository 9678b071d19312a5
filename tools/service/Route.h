#pragma once

namespace pelorin::standin {

/// The requests that the service knows; docs/service.md describes them.
enum class Route {
    Unknown,
    Root,
    Page,
    Configuration,
    Login,
    Logout,
    SessionCheck,
    Services,
    Register,
    PasswordReset,
    DeleteAccount,
    SocialAuthenticate,
    CreateAccount,
    CaptchaPage,
    Position,
    Static,
    RegisterVessel,
    AccountVessel,
    VesselSearch,
    GlobalSearch,
    Nearby,
    OverWater,
    Tile,
    OAuthAuthorize,
    OAuthToken,
};

} // namespace pelorin::standin
