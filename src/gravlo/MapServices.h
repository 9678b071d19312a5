#pragma once

namespace pelorin {
class FrameClock;
class HttpClient;
class Surface;
struct BuildSettings;
} // namespace pelorin

namespace qx {
struct Globals;
}

namespace gravlo {

/// What a map needs of the app around it. All of it must outlive the map.
struct MapServices {
    pelorin::FrameClock &frames;
    pelorin::HttpClient &http;
    pelorin::Surface &surface;
    const qx::Globals &global;
    const pelorin::BuildSettings &settings;
};

} // namespace gravlo
