#pragma once

#include <QString>

namespace pelorin {
class FrameClock;
class HttpClient;
class Surface;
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
    /// Where the default provider finds its tiles, with "{z}", "{x}" and "{y}" in it.
    QString defaultTileAddress;
};

} // namespace gravlo
