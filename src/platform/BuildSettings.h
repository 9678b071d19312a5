#pragma once

#include <QString>

namespace pelorin {

/// What ties a build to one service: addresses, keys and the service's own names. docs/settings.md
/// describes each member. The defaults lead nowhere and hold no secret.
struct BuildSettings {
    // The service. Hosts have a scheme and no trailing slash.
    QString webHost = "https://www.quendrix.example";
    QString stagingHost = "https://staging.quendrix.example";
    QString domain = "quendrix.example";
    QString referenceHost = "https://www.reference.example";
    QString placeholderReportKey = "0000000000";
    QString captchaKey;

    // The service's names for plans and entitlements.
    QString satellitePlan = "Satellite";
    QString satelliteProfessionalPlan = "Satellite Professional";
    QString nauticalEntitlement = "nautical_charts";
    QString entryPlanEntitlement = "enthusiast";

    // Google sign-in.
    QString googleClientId;
    QString googleClientSecret;
    QString googleServerClientId;
    QString googleAuthorizationUrl = "https://accounts.identity.example/authorize";
    QString googleTokenUrl = "https://accounts.identity.example/token";

    // Map pictures.
    QString mapVendorHost = "https://api.maps.example";
    QString openStreetMapHost = "http://tile.streets.example";
    QString watercolorHost = "http://tile.watercolor.example";
    QString darkTilesHost = "https://tile.dark.example";
    QString nauticalTilesHost = "https://tiles.quendrix.example";
    QString defaultTileUrl = "https://tile.roads.example/TILES_Z/TILES_X/TILES_Y.png";
    QString standardStyle = "standard";
    QString hybridStyle = "hybrid";
    QString simpleStyle = "simple";
    QString blueStyle = "blue";
    QString darkStyle = "dark";
    QString overWaterStyle = "overwater";
    QString tilesToken;
    QString staticToken;
    QString weatherToken;
    QString overWaterToken;

    // Store pages and analytics.
    QString androidrate;
    QString androidupdate;
    QString companionApp;
    QString analyticsKey;
};

/// Where a command line says that the settings come from. Each may be empty.
struct SettingsSources {
    QString file;
    QString host;
    QString referenceHost;
};

/// The defaults, overlaid by the file and then by the two hosts.
/// Throws std::runtime_error, with one line for the user, when any of them is unusable.
BuildSettings readBuildSettings(const SettingsSources &sources);

} // namespace pelorin
